/*
 * Drives the program's forms with random choices and keeps a small model in step with them,
 * comparing the two after each wait or answer. The test walks from the menu to the start screen,
 * PlayJourney takes over until the journey ends, and the ending it returns decides how the next
 * round begins. The random generator, the clock and firstStartMs carry on from journey to journey,
 * so one draw added or removed changes all that follow.
 */
#include "PlayFixture.h"

#include "toolkit/Label.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>

// Many journeys of random clicks, waits, leavings, encyclopedia visits and switch toggles on the
// test clock, each checked against a model of the rules kept here: place, chapter, answers
// counted, clock face, and the outcome with its seconds. LAGUNOV_JOURNEYS sets how many (the
// sanitizer soak runs a thousand).

namespace {

// atoi gives 0 for text that is no number, so an unset variable, "abc" and "-5" all give 50, while
// "1000" gives 1000.
int JourneyCount()
{
    const char* text = std::getenv("LAGUNOV_JOURNEYS");
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 50;
}

enum class Ending { Won, Lost, TimedOut, Left };

class LongPlay : public PlayFixture {
public:
    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 random{20261218};

    bool Chance(double p) { return std::bernoulli_distribution(p)(random); }
    // Both ends are included: Between(0, 9) has ten possible results.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    // The model of the journey in play.
    std::int64_t firstStartMs = -1;
    std::int64_t startMs = 0;
    int chapter = 0;
    int place = 0;
    int correct = 0;

    std::int64_t SinceStart() const { return clock.NowMs() - startMs; }

    // The elapsed-seconds timer keeps the one-second rhythm of the first journey's start.
    int ElapsedSeconds() const
    {
        // Counts the whole-second ticks, measured from the first start, that fall within this
        // journey. With the first start at 300 ms, this one at 2900 and now at 5400, that is 5 - 2
        // = 3, though only 2.5 seconds have passed.
        return int((clock.NowMs() - firstStartMs) / 1000 - (startMs - firstStartMs) / 1000);
    }

    // A failed ASSERT leaves only this helper, so the test's own loop looks at HasFatalFailure
    // before another journey.
    void ExpectInPlay(const char* after)
    {
        ASSERT_EQ(TopScreen(), GameForm) << after;
        const Journey& state = GameForm->State();
        EXPECT_EQ(state.Chapter, chapter) << after;
        EXPECT_EQ(state.PathPosition, place) << after;
        EXPECT_EQ(state.CorrectCount, correct) << after;
        // The face moves on once per full period and stops at the last one; two and a half periods
        // give 2 if LastFace allows it.
        EXPECT_EQ(GameForm->State().Timer.Tag, std::min<std::int64_t>(LastFace, SinceStart() / CountdownPeriodMs)) << after;
        EXPECT_TRUE(GameForm->State().Timer.Enabled()) << after;
    }

    // The seconds are compared for a win only; for the other outcomes callers pass 0.
    void ExpectEnded(TJourneyOutcome outcome, int seconds)
    {
        ASSERT_EQ(TopScreen(), EndGameForm);
        EXPECT_FALSE(GameForm->Visible());
        EXPECT_FALSE(GameForm->State().Timer.Enabled());
        EXPECT_EQ(EndGameForm->Outcome, outcome);
        const QString message = EndGameForm->Label2->Caption();
        switch (outcome) {
        case joWon:
            EXPECT_EQ(EndGameForm->ElapsedSeconds, seconds);
            // Only the opening is compared, because the text goes on after it.
            EXPECT_TRUE(message.startsWith(QString::fromUtf8("gratuluji, zvládnul jsi to za "))) << message.toStdString();
            break;
        case joLost:
            EXPECT_EQ(message, QString::fromUtf8("nevadí, zkus to znovu..."));
            break;
        case joTimeOut:
            EXPECT_EQ(message, QString::fromUtf8("tvůj čas vypršel, nevadí, zkus to znovu..."));
            break;
        }
    }

    void VisitEncyclopedia()
    {
        Click(MenuForm->Image2);
        ASSERT_EQ(TopScreen(), EncyMenuForm);
        for (int visits = Between(1, 3); visits > 0; --visits) {
            Click(EncyMenuForm->Images[std::size_t(Between(0, 9))]);
            ASSERT_EQ(TopScreen(), EncyDetailForm);
            Advance(Between(0, 3000) / 1000.0);
            Click(EncyDetailForm->Image1);
            ASSERT_EQ(TopScreen(), EncyMenuForm);
        }
        // The draw above stops at 9 because this eleventh image leads back to the menu, where the
        // caller carries on.
        Click(EncyMenuForm->Images[10]);
    }

    // The two draws are independent, so both switches, one or neither may flip. The model doesn't
    // record them: no rule checked here may depend on their state.
    void ToggleSwitches()
    {
        if (Chance(0.3))
            Trigger(MainForm->mZvuky);
        if (Chance(0.15))
            Trigger(MainForm->mHudba);
    }

    // From the start screen to the end of one journey.
    Ending PlayJourney()
    {
        Click(StartGameForm->Image1);
        startMs = clock.NowMs();
        if (firstStartMs < 0)
            firstStartMs = startMs;
        chapter = 1;
        place = 6;
        correct = 0;
        ExpectInPlay("start");

        // Some journeys are played well, some badly, some not at all.
        const double rightness = std::array{0.4, 0.8, 1.0, 1.0}[std::size_t(Between(0, 3))];
        // About one journey in seven mostly waits, which lets the time limit be reached; the rest
        // mostly answer.
        const double waiting = Chance(0.15) ? 0.9 : 0.2;
        for (;;) {
            if (Chance(0.01)) {
                Click(GameForm->Image1);
                EXPECT_EQ(TopScreen(), MenuForm);
                EXPECT_FALSE(GameForm->Visible());
                return Ending::Left;
            }
            if (Chance(0.05))
                ToggleSwitches();
            if (Chance(waiting)) {
                Advance(Between(100, 25000) / 1000.0);
                // The limit itself counts as time out, so a wait that lands exactly on it ends the
                // journey.
                if (SinceStart() >= TimeOutMs) {
                    ExpectEnded(joTimeOut, 0);
                    return Ending::TimedOut;
                }
                ExpectInPlay("a wait");
                continue;
            }
            if (Chance(rightness)) {
                AnswerRight();
                ++place;
                ++correct;
            } else {
                AnswerWrong();
                --place;
            }
            // The tenth answer ends the journey, and so does reaching place 0. Six wrong answers
            // in a row go from 6 to 0 and lose in chapter 6; nine right and one wrong can finish
            // at place 14 and still lose, since a win needs all ten.
            if (chapter == 10 || place <= 0) {
                const bool won = correct == 10;
                ExpectEnded(won ? joWon : joLost, won ? ElapsedSeconds() : 0);
                return won ? Ending::Won : Ending::Lost;
            }
            ++chapter;
            ExpectInPlay("an answer");
        }
    }
};

TEST_F(LongPlay, RandomJourneysEndAsTheRulesSayWithoutAnError)
{
    StartProgram();
    std::map<Ending, int> endings;
    const int journeys = JourneyCount();
    // True when the last journey's end screen led straight to the start screen, so the menu part
    // of the round is skipped.
    bool onStartScreen = false;
    for (int journey = 1; journey <= journeys && !HasFatalFailure(); ++journey) {
        SCOPED_TRACE("journey " + std::to_string(journey));
        if (!onStartScreen) {
            ASSERT_EQ(TopScreen(), MenuForm);
            if (Chance(0.25))
                VisitEncyclopedia();
            ToggleSwitches();
            Advance(Between(0, 5000) / 1000.0);
            Click(MenuForm->Image1);
            // Now and then the child turns back from the start screen and sets out again.
            if (Chance(0.1)) {
                Click(StartGameForm->Image2);
                ASSERT_EQ(TopScreen(), MenuForm);
                Click(MenuForm->Image1);
            }
        }
        ASSERT_EQ(TopScreen(), StartGameForm);
        const Ending ending = PlayJourney();
        ++endings[ending];
        // A journey that was left has already returned to the menu, so only the other endings have
        // an end screen to click away.
        onStartScreen = false;
        if (ending != Ending::Left) {
            Advance(Between(0, 4000) / 1000.0);
            onStartScreen = Chance(0.5);
            Click(onStartScreen ? EndGameForm->Image1 : EndGameForm->Image2);
            EXPECT_FALSE(EndGameForm->Visible());
        }
        // Checked once per journey, so the trace names the journey in which the error appeared.
        ASSERT_TRUE(errors.shown.empty()) << errors.shown[0].text;
    }
    // The mix covers every way a journey ends.
    if (journeys >= 50) {
        // Asked for only from fifty journeys on, as a shorter run may draw no journey of some
        // kind.
        EXPECT_GT(endings[Ending::Won], 0);
        EXPECT_GT(endings[Ending::Lost], 0);
        EXPECT_GT(endings[Ending::TimedOut], 0);
        EXPECT_GT(endings[Ending::Left], 0);
    }
    // Indexing the map adds a zero for an ending that never came, so short runs print 0 for it.
    std::printf("journeys: %d won, %d lost, %d timed out, %d left\n", endings[Ending::Won], endings[Ending::Lost],
                endings[Ending::TimedOut], endings[Ending::Left]);
}

} // namespace
