/*
 * Drives a timer from a clock that moves only when a test advances it, so tick times are compared
 * exactly and without waiting. The fixture's handler notes the clock's time at each tick. Tests
 * set an interval, enable the timer and advance; changes made midway show which of them restart
 * the period.
 */
#include "toolkit/Timer.h"

#include "support/RecordingErrorReport.h"
#include "support/TestClock.h"
#include "toolkit/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TimerFixture : ::testing::Test {
    TestClock clock;
    // Must follow clock: members are built in this order, and the timer is given the clock.
    tk::TTimer timer{clock};
    std::vector<std::int64_t> ticks;

    TimerFixture()
    {
        timer.SetEnabled(false);
        timer.SetOnTimer([this] { ticks.push_back(clock.NowMs()); });
    }
};

TEST_F(TimerFixture, FirstTickComesOneFullPeriodAfterStartThenEveryPeriod)
{
    timer.SetInterval(100);
    clock.Advance(50);
    timer.SetEnabled(true);
    clock.Advance(320);
    // Enabled at 50, so the first tick is at 150; the clock stops at 370, short of 450.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{150, 250, 350}));
}

TEST_F(TimerFixture, SettingTheSameValueDoesNotRestartThePeriod)
{
    timer.SetInterval(100);
    timer.SetEnabled(true);
    clock.Advance(60);
    timer.SetEnabled(true);
    timer.SetInterval(100);
    clock.Advance(40);
    // 60 + 40 completes the first period; a restart at 60 would have moved the tick to 160.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100}));
}

TEST_F(TimerFixture, NewIntervalRestartsThePeriodAtThatMoment)
{
    timer.SetInterval(100);
    timer.SetEnabled(true);
    clock.Advance(60);
    timer.SetInterval(30);
    clock.Advance(70);
    // Counted from the change at 60: 90, then 120, and the clock stops at 130.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{90, 120}));
}

TEST_F(TimerFixture, DisablingStopsAndChangingThePeriodOfAStoppedTimerDoesNotStartIt)
{
    timer.SetInterval(100);
    timer.SetEnabled(true);
    clock.Advance(150);
    timer.SetEnabled(false);
    timer.SetInterval(20);
    clock.Advance(500);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100}));
    EXPECT_EQ(clock.RunningTimers(), 0u);
    timer.SetEnabled(true);
    clock.Advance(45);
    // Enabled again at 650 with the interval of 20 set while stopped.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 670, 690}));
}

TEST_F(TimerFixture, ZeroIntervalOrNoHandlerMeansNoTicks)
{
    timer.SetInterval(0);
    timer.SetEnabled(true);
    clock.Advance(1000);
    EXPECT_TRUE(ticks.empty());
    timer.SetOnTimer(nullptr);
    timer.SetInterval(10);
    clock.Advance(1000);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(TimerFixture, ErrorInTickIsReportedAndTheTimerKeepsTicking)
{
    RecordingErrorReport errors;
    int calls = 0;
    timer.SetOnTimer([&] {
        ++calls;
        throw tk::EFOpenError("Cannot open file \"x\". No such file or directory");
    });
    timer.SetInterval(10);
    timer.SetEnabled(true);
    clock.Advance(30);
    EXPECT_EQ(calls, 3);
    ASSERT_EQ(errors.shown.size(), 3u);
    EXPECT_EQ(errors.shown[0].caption, "Lagunov");
    // The reported text ends in a full stop that the thrown message lacks.
    EXPECT_EQ(errors.shown[0].text, "Cannot open file \"x\". No such file or directory.");
}

TEST_F(TimerFixture, TickHandlerMayChangeItsOwnTimer)
{
    timer.SetInterval(100);
    timer.SetOnTimer([&] {
        ticks.push_back(clock.NowMs());
        timer.SetInterval(timer.Interval() == 100 ? 20 : 100);
    });
    timer.SetEnabled(true);
    clock.Advance(250);
    // Each tick picks the next gap: 20 after 100, 100 after 120, 20 after 220.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 120, 220, 240}));
}

} // namespace
