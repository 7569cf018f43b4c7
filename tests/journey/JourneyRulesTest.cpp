/*
 * Plays the journey game against a fake screen and a hand-driven clock, so place, score, timers
 * and the exact order of screen requests can be checked without a window. A table of answer
 * sequences covers the path rules: the game starts on place 6, a correct answer moves one place
 * on, a wrong one moves one back, and the way of arriving picks the row of figure coordinates. The
 * remaining tests follow single steps, among them screen requests that throw halfway, to pin down
 * which state has already changed by then.
 */
#include "journey/Journey.h"

#include "FakeJourneyScreen.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Answers as a string: 'c' correct, 'w' wrong, chapter by chapter.
struct Sequence {
    const char* name;
    std::string answers;
    int place;
    TPathPoint figure; // where the last move that had a row left the figure
    bool ended;
    // Compared only when ended is true; rows that stop in mid-game hold joLost here merely to fill
    // the field.
    TJourneyOutcome outcome;
};

// Google Test finds this overload by argument lookup and prints the answer string in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const Sequence& s, std::ostream* os)
{
    *os << s.answers;
}

// Chapters count from 1 and the table from 0. The wrong answer is the next one round the ring of
// three, so 1 gives 2, 2 gives 3 and 3 gives 1, which stays within 1 to 3 and differs from the
// correct one.
int AnswerFor(int chapter, char kind)
{
    const int correct = CorrectAnswers[chapter - 1];
    return kind == 'c' ? correct : correct % 3 + 1;
}

class JourneyRules : public ::testing::TestWithParam<Sequence> {};

TEST_P(JourneyRules, AnswerSequenceEndsOnItsPlaceRowAndOutcome)
{
    const Sequence& s = GetParam();
    TestClock clock;
    FakeJourneyScreen screen;
    Journey journey(screen, clock);
    journey.StartJourney();
    // The chapter is read afresh for each answer because CheckAnswer advances it. For "wccccccccc"
    // the place goes from 6 to 5 and then nine up to 14.
    for (char kind : s.answers)
        journey.CheckAnswer(AnswerFor(journey.Chapter, kind));

    EXPECT_EQ(journey.PathPosition, s.place);
    EXPECT_EQ(screen.figureX, s.figure.X);
    EXPECT_EQ(screen.figureY, s.figure.Y);
    EXPECT_EQ(screen.figureFacing, s.figure.Facing);
    // Asserted rather than expected, since the next check indexes the first outcome and must not
    // run on an empty list.
    ASSERT_EQ(screen.outcomes.size(), s.ended ? 1u : 0u);
    if (s.ended) {
        EXPECT_EQ(screen.outcomes[0].outcome, s.outcome);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, JourneyRules,
    ::testing::Values(
        Sequence{"WrongFirstGoesBackToFiveFacingLeft", "w", 5, {352, 40, 2}, false, joLost},
        Sequence{"ForwardFromElevenTurnsLeftAtTwelve", "cccccc", 12, {779, 48, 2}, false, joLost},
        Sequence{"BackFromThirteenTurnsRightAtTwelve", "cccccccw", 12, {800, 64, 1}, false, joLost},
        Sequence{"CorrectThenWrongIsPlaceSixOfTheBackwardTable", "cw", 6, {440, 104, 2}, false, joLost},
        Sequence{"SixWrongFallOffThePathAfterChapterSix", "wwwwww", 0, {136, 40, 2}, true, joLost},
        Sequence{"TenCorrectWinOnPlaceSixteen", "cccccccccc", 16, {616, 150, 2}, true, joWon},
        Sequence{"NineCorrectOneWrongLoseOnPlaceFourteen", "cccccccccw", 14, {696, 152, 1}, true, joLost},
        Sequence{"OneWrongEarlyLosesOnPlaceFourteen", "wccccccccc", 14, {680, 134, 2}, true, joLost},
        Sequence{"WrongTenthOnPlaceOneMeetsBothEnds", "wwwwcwcww" "w", 0, {136, 40, 2}, true, joLost}),
    [](const auto& info) { return std::string(info.param.name); });

struct JourneyPlay : ::testing::Test {
    TestClock clock;
    FakeJourneyScreen screen;
    // Takes the screen and the clock in its constructor, so both have to be declared above it;
    // members are built in declaration order.
    Journey journey{screen, clock};
};

TEST_F(JourneyPlay, StartRequestsComeInOrder)
{
    journey.StartJourney();
    // The caption and pictures come before the figure is placed, so a picture that fails to load
    // leaves the figure unplaced.
    EXPECT_EQ(screen.requests, (std::vector<std::string>{"caption 4. kapitola, Baloun probouzí ducha", "pictures 1",
                                                         "move 448,96", "turn 1", "face 1"}));
    EXPECT_EQ(journey.Chapter, 1);
    EXPECT_EQ(journey.PathPosition, 6);
    EXPECT_EQ(journey.CorrectCount, 0);
    EXPECT_EQ(journey.TimeUp, 0);
    EXPECT_TRUE(journey.Timer.Enabled());
    EXPECT_EQ(journey.Timer.Interval(), CountdownPeriodMs);
    EXPECT_TRUE(journey.TimerTime.Enabled());
}

TEST_F(JourneyPlay, CorrectAnswerMovesThenSoundsThenShowsNextChapter)
{
    journey.StartJourney();
    screen.requests.clear();
    journey.CheckAnswer(1);
    EXPECT_EQ(screen.requests, (std::vector<std::string>{"move 550,78", "turn 1", "applause",
                                                         "caption 8. kapitola, Klíč na začátku cesty", "pictures 2"}));
    screen.requests.clear();
    // The same answer number is correct in chapter 1 but wrong in chapter 2, so the figure goes
    // from place 7 back to 6. It lands on 440,104 facing 2, not on the 448,96 of the start,
    // because backward moves use their own row.
    journey.CheckAnswer(1);
    EXPECT_EQ(screen.requests, (std::vector<std::string>{"move 440,104", "turn 2", "cartoon",
                                                         "caption 12. kapitola, Setkání s maličkou vílou", "pictures 3"}));
}

TEST_F(JourneyPlay, SoundsOffPlaysNoAnswerSound)
{
    screen.soundsOn = false;
    journey.StartJourney();
    journey.CheckAnswer(1);
    journey.CheckAnswer(1);
    EXPECT_EQ(screen.Count("applause") + screen.Count("cartoon"), 0);
}

TEST_F(JourneyPlay, EndingAnswerStopsCountdownHidesHandsOverThenShowsEnd)
{
    journey.StartJourney();
    // Nine correct answers lead from place 6 to 15 and leave chapter 10 as the one to answer.
    for (int chapter = 1; chapter <= 9; ++chapter)
        journey.CheckAnswer(CorrectAnswers[chapter - 1]);
    clock.AdvanceSeconds(65.5);
    screen.requests.clear();
    journey.CheckAnswer(CorrectAnswers[9]);
    // Place 16 has no row of its own, hence no move request. The 65.5 seconds are reported as 65,
    // the fraction being dropped.
    EXPECT_EQ(screen.requests, (std::vector<std::string>{"applause", "hide game", "outcome 2 65", "show end"}));
    EXPECT_FALSE(journey.Timer.Enabled());
    EXPECT_TRUE(journey.TimerTime.Enabled());
}

TEST_F(JourneyPlay, FailingAnswerSoundLeavesFigureMovedAndChapterToAnswerAgain)
{
    journey.StartJourney();
    screen.failOn = "applause";
    EXPECT_THROW(journey.CheckAnswer(1), tk::EFOpenError);
    // The figure moves before the sound plays, but the count and the chapter change after it.
    // Answering the same chapter again therefore moves a second time, from 7 to 8, while only one
    // correct answer is counted.
    EXPECT_EQ(journey.PathPosition, 7);
    EXPECT_EQ(screen.figureX, 550);
    EXPECT_EQ(journey.CorrectCount, 0);
    EXPECT_EQ(journey.Chapter, 1);

    screen.failOn.clear();
    screen.requests.clear();
    journey.CheckAnswer(1);
    EXPECT_EQ(journey.PathPosition, 8);
    EXPECT_EQ(journey.CorrectCount, 1);
    EXPECT_EQ(journey.Chapter, 2);
}

TEST_F(JourneyPlay, FailingSoundsCanCarryThePlaceBeyondTheTablesWithoutMovingTheFigure)
{
    journey.StartJourney();
    screen.failOn = "cartoon";
    // Each throw comes before the end of the game is checked, so the place runs from 6 down to -1
    // in chapter 1 without an outcome.
    for (int i = 0; i < 7; ++i)
        EXPECT_THROW(journey.CheckAnswer(CorrectAnswers[0] % 3 + 1), tk::EFOpenError);
    EXPECT_EQ(journey.PathPosition, -1);
    EXPECT_EQ(screen.figureX, 136); // last moved at place 1
    EXPECT_TRUE(screen.outcomes.empty());
    screen.failOn.clear();
    // This answer brings the place from -1 to 0, which is still off the path, so the game ends as
    // lost although the answer was correct.
    journey.CheckAnswer(CorrectAnswers[0]);
    ASSERT_EQ(screen.outcomes.size(), 1u);
    EXPECT_EQ(screen.outcomes[0].outcome, joLost);
}

TEST_F(JourneyPlay, FailingPictureLeavesChapterAdvancedAndCaptionShown)
{
    journey.StartJourney();
    screen.failOn = "pictures 2";
    EXPECT_THROW(journey.CheckAnswer(1), tk::EFOpenError);
    EXPECT_EQ(journey.Chapter, 2);
    EXPECT_EQ(journey.CorrectCount, 1);
    // The failed picture request is recorded too and is the last entry, which puts the caption one
    // before it.
    EXPECT_EQ(screen.requests.at(screen.requests.size() - 2), "caption 8. kapitola, Klíč na začátku cesty");
}

TEST_F(JourneyPlay, FailingFirstPictureAtStartLeavesTimersAndStateReset)
{
    screen.failOn = "pictures 1";
    EXPECT_THROW(journey.StartJourney(), tk::EFOpenError);
    EXPECT_TRUE(journey.Timer.Enabled());
    EXPECT_TRUE(journey.TimerTime.Enabled());
    EXPECT_EQ(journey.Chapter, 1);
    EXPECT_EQ(journey.PathPosition, 6);
    EXPECT_EQ(screen.Count("move 448,96"), 0);
}

TEST_F(JourneyPlay, LeavingInChapterFiveAndStartingAgainBeginsAfresh)
{
    journey.StartJourney();
    // Odd chapters are answered correctly and even ones wrongly, so the place returns to 6 with
    // two correct answers. The later checks of count, coordinates and facing are then what tells a
    // fresh start from a leftover game.
    for (int chapter = 1; chapter <= 4; ++chapter)
        journey.CheckAnswer(chapter % 2 ? CorrectAnswers[chapter - 1] : CorrectAnswers[chapter - 1] % 3 + 1);
    ASSERT_EQ(journey.Chapter, 5);
    clock.AdvanceSeconds(40);
    screen.requests.clear();
    journey.Leave();
    EXPECT_EQ(screen.requests, (std::vector<std::string>{"hide game", "show menu"}));
    EXPECT_FALSE(journey.Timer.Enabled());
    EXPECT_TRUE(screen.outcomes.empty());

    journey.StartJourney();
    EXPECT_EQ(journey.Chapter, 1);
    EXPECT_EQ(journey.PathPosition, 6);
    EXPECT_EQ(journey.CorrectCount, 0);
    EXPECT_EQ(journey.TimeUp, 0);
    EXPECT_EQ(screen.figureX, 448);
    EXPECT_EQ(screen.figureY, 96);
    EXPECT_EQ(screen.figureFacing, 1);
    EXPECT_EQ(screen.requests.back(), "face 1");
}

} // namespace
