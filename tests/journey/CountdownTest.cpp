/*
 * Drives a Journey with a hand-moved clock and a recording screen, so three minutes of countdown
 * pass at once and to the millisecond. Two timers are watched: Timer, whose Tag counts the clock
 * faces and whose interval drops from 15 s to 2 s for the last step, and TimerTime, whose Tag
 * counts seconds. Tests move the clock, then compare the recorded requests, the outcomes and the
 * timers' state. Several let time pass inside an open error box to show that the countdown does
 * not wait for it.
 */
#include "journey/Journey.h"

#include "FakeJourneyScreen.h"
#include "support/RecordingErrorReport.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

namespace {

struct CountdownFixture : ::testing::Test {
    TestClock clock;
    FakeJourneyScreen screen;
    Journey journey{screen, clock};
    RecordingErrorReport errors;

    // Drops the requests made by the start itself, so counts cover only what follows. Outcomes are
    // kept, and a test that starts again must clear them if it counts from zero.
    void Start()
    {
        tk::Application().Guard([&] { journey.StartJourney(); });
        screen.requests.clear();
    }
};

struct Step {
    // A reading of the test clock, not a delay: the loop advances by the difference from NowMs(),
    // so rows must be in rising order.
    double atSeconds;
    int face;
    int interval;
    int timeUp;
};

TEST_F(CountdownFixture, FacesStepEveryFifteenSecondsAndTimeRunsOutAt182)
{
    Start();
    const Step steps[] = {{14.999, 0, 15000, 0}, {15, 1, 15000, 0},   {30, 2, 15000, 0},
                          {165, 11, 15000, 0},   {179.999, 11, 15000, 0}, {180, 12, 2000, 0 + 1}};
    for (const Step& step : steps) {
        clock.Advance(static_cast<std::int64_t>(step.atSeconds * 1000) - clock.NowMs());
        EXPECT_EQ(journey.Timer.Tag, step.face) << "at " << step.atSeconds;
        EXPECT_EQ(journey.Timer.Interval(), step.interval) << "at " << step.atSeconds;
        EXPECT_EQ(journey.TimeUp, step.timeUp) << "at " << step.atSeconds;
    }
    // The last step began at 180 s with a 2 s interval: at 181.999 s nothing has ended, and one
    // millisecond later the time is out.
    clock.Advance(1999);
    EXPECT_TRUE(screen.outcomes.empty());
    clock.Advance(1);
    ASSERT_EQ(screen.outcomes.size(), 1u);
    EXPECT_EQ(screen.outcomes[0].outcome, joTimeOut);
    // Twelve steps from 15 s to 180 s give twelve ticks, and the time-out at 182 s adds the
    // thirteenth. That same last tick asks for face 12 a second time.
    EXPECT_EQ(screen.Count("tick"), 13);
    EXPECT_EQ(screen.Count("face 1"), 1);
    EXPECT_EQ(screen.Count("face 12"), 2);
    EXPECT_FALSE(journey.Timer.Enabled());
    EXPECT_EQ(journey.Timer.Interval(), 2000);

    clock.AdvanceSeconds(60);
    EXPECT_EQ(screen.Count("tick"), 13);
    // The seconds timer is not stopped by the outcome: 182 + 60 = 242.
    EXPECT_EQ(journey.TimerTime.Tag, 242);
}

TEST_F(CountdownFixture, TimeOutTickEndsFirstThenLoadsFaceAndTicksOnceMore)
{
    Start();
    clock.AdvanceSeconds(180);
    screen.requests.clear();
    clock.AdvanceSeconds(2);
    // Order matters here: the end is handled before the face and the sound. The time-out hands
    // over 0 seconds, not 182.
    EXPECT_EQ(screen.requests,
              (std::vector<std::string>{"hide game", "outcome 1 0", "show end", "face 12", "tick"}));
}

TEST_F(CountdownFixture, TenthCorrectAnswerAfterLastFaceStillWins)
{
    Start();
    for (int chapter = 1; chapter <= 9; ++chapter)
        journey.CheckAnswer(CorrectAnswers[chapter - 1]);
    // One second into the two-second last step, so the tenth answer still comes before the
    // time-out.
    clock.AdvanceSeconds(181);
    ASSERT_EQ(journey.TimeUp, 1);
    journey.CheckAnswer(CorrectAnswers[9]);
    ASSERT_EQ(screen.outcomes.size(), 1u);
    EXPECT_EQ(screen.outcomes[0].outcome, joWon);
    EXPECT_EQ(screen.outcomes[0].seconds, 181);
    // Runs past 182 s, where a timer left on would add a time-out to the win.
    clock.AdvanceSeconds(5);
    EXPECT_EQ(screen.outcomes.size(), 1u);
}

TEST_F(CountdownFixture, NextJourneyGetsAFullFifteenSecondsAfterAShortLastStep)
{
    Start();
    for (int chapter = 1; chapter <= 9; ++chapter)
        journey.CheckAnswer(CorrectAnswers[chapter - 1]);
    clock.AdvanceSeconds(181);
    journey.CheckAnswer(CorrectAnswers[9]);
    // The win leaves the short interval in the timer, so the next start has to put 15 s back;
    // otherwise the first tick would come after 2 s.
    ASSERT_EQ(journey.Timer.Interval(), 2000);

    clock.Advance(300);
    Start();
    EXPECT_EQ(journey.TimeUp, 0);
    clock.Advance(14999);
    EXPECT_EQ(screen.Count("tick"), 0);
    clock.Advance(1);
    EXPECT_EQ(screen.Count("tick"), 1);
    EXPECT_EQ(journey.Timer.Tag, 1);
}

TEST_F(CountdownFixture, ElapsedSecondsGoOnBetweenJourneysAndRestartWithoutLosingRhythm)
{
    Start();
    clock.Advance(3500);
    EXPECT_EQ(journey.TimerTime.Tag, 3);
    journey.Leave();
    // Leaving does not stop the count: 3.5 s + 10 s = 13.5 s, which is 13 whole seconds.
    clock.Advance(10000);
    EXPECT_EQ(journey.TimerTime.Tag, 13);
    Start();
    EXPECT_EQ(journey.TimerTime.Tag, 0);
    // The one-second rhythm began at the first start, so the first count comes 0.5 s later.
    clock.Advance(500);
    EXPECT_EQ(journey.TimerTime.Tag, 1);
}

TEST_F(CountdownFixture, MissingClockFaceSkipsTickSoundButTimeOutComesOnTime)
{
    Start();
    screen.failOn = "face 2";
    clock.AdvanceSeconds(30);
    EXPECT_EQ(errors.shown.size(), 1u);
    // The one tick is from 15 s. At 30 s the face fails before the sound is asked for, yet Tag has
    // already moved to 2.
    EXPECT_EQ(screen.Count("tick"), 1);
    EXPECT_EQ(journey.Timer.Tag, 2);
    clock.AdvanceSeconds(152);
    ASSERT_EQ(screen.outcomes.size(), 1u);
    EXPECT_EQ(screen.outcomes[0].outcome, joTimeOut);
}

TEST_F(CountdownFixture, TicksKeepComingWhileAnErrorBoxIsOpen)
{
    Start();
    screen.failOn = "face 1";
    // While the first report is "open", half a minute passes in its nested loop.
    bool inBox = false;
    errors.onShow = [&] {
        if (inBox)
            return;
        inBox = true;
        // Cleared before time moves on, so the ticks at 30 s and 45 s succeed inside the box and
        // bring Tag from 1 to 3.
        screen.failOn.clear();
        clock.AdvanceSeconds(30);
        inBox = false;
    };
    clock.AdvanceSeconds(15);
    EXPECT_EQ(journey.Timer.Tag, 3);
    EXPECT_EQ(screen.Count("face 3"), 1);
}

// An error box left open until a given second: the ticks due meanwhile run inside its loop,
// and an error in one of them opens a box inside the first.
struct BoxLeftOpen {
    // The request line given to failOn; it stays set while the box is open, so a repeated request
    // fails again.
    const char* failing;
    double openUntil;
    double lookAt;
    std::size_t boxes;
    int face;
};

TEST_F(CountdownFixture, NothingPausesTheCountdownWhileErrorBoxesAreOpen)
{
    // "face 2" fails once, at 30 s, and the ticks at 45 s and 60 s run inside its box: one box,
    // face 4. "tick" fails at 15, 30 and 45 s, each box opening inside the one before: three
    // boxes, face 3.
    const BoxLeftOpen cases[] = {
        {"face 2", 70, 70, 1, 4},
        {"tick", 46, 46, 3, 3},
    };
    for (const BoxLeftOpen& box : cases) {
        SCOPED_TRACE(box.failing);
        errors.shown.clear();
        Start();
        screen.failOn = box.failing;
        const auto openUntil = clock.NowMs() + static_cast<std::int64_t>(box.openUntil * 1000);
        errors.onShow = [&] {
            // Inner boxes may have used up the time already, and then the outer one has nothing
            // left to wait for.
            if (clock.NowMs() < openUntil)
                clock.Advance(openUntil - clock.NowMs());
        };
        clock.AdvanceSeconds(box.lookAt);
        EXPECT_EQ(errors.shown.size(), box.boxes);
        EXPECT_EQ(journey.Timer.Tag, box.face);
        EXPECT_EQ(screen.Count("face " + std::to_string(box.face)), 1);

        // The handler refers to this round's openUntil, so it must go before the round ends.
        errors.onShow = nullptr;
        screen.failOn.clear();
        clock.AdvanceSeconds(181.999 - box.lookAt);
        EXPECT_TRUE(screen.outcomes.empty());
        clock.Advance(1);
        ASSERT_EQ(screen.outcomes.size(), 1u);
        EXPECT_EQ(screen.outcomes[0].outcome, joTimeOut);
        screen.outcomes.clear();
    }
}

TEST_F(CountdownFixture, SoundsOffSilencesTicksButNotTheClock)
{
    screen.soundsOn = false;
    Start();
    clock.AdvanceSeconds(182);
    EXPECT_EQ(screen.Count("tick"), 0);
    EXPECT_EQ(screen.outcomes.size(), 1u);
}

} // namespace
