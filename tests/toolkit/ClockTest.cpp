// The same rules on the real clock, on Qt's own event loop with short periods, and on the
// test clock, so the test clock cannot allow what the real one does not.
#include "support/TestClock.h"
#include "toolkit/QtClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace {

// Runs the event loop for a while, as a message box's nested loop does.
void RunLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

struct RealClock {
    tk::QtClock clock;
    QElapsedTimer elapsed;

    RealClock() { elapsed.start(); }
    void Run(int ms) { RunLoopFor(ms); }
    // The thread is busy and runs no loop.
    void Stall(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    std::int64_t Now() const { return elapsed.elapsed(); }
};

struct DoubleClock {
    TestClock clock;

    void Run(int ms) { clock.Advance(ms); }
    void Stall(int) {}
    std::int64_t Now() const { return clock.NowMs(); }
};

template <class T>
struct EitherClock : ::testing::Test {
    T time;
};

struct ClockNames {
    template <class T>
    static std::string GetName(int)
    {
        return std::is_same_v<T, RealClock> ? "QtClock" : "TestClock";
    }
};

using Clocks = ::testing::Types<RealClock, DoubleClock>;
TYPED_TEST_SUITE(EitherClock, Clocks, ClockNames);

TYPED_TEST(EitherClock, TicksKeepComingOnTheirRhythmInsideANestedLoopOpenedByTheirOwnTick)
{
    auto& time = this->time;
    int depth = 0;
    std::vector<int> depths;
    std::vector<std::int64_t> at;
    time.clock.StartPeriodic(40, [&] {
        depths.push_back(depth);
        at.push_back(time.Now());
        if (depths.size() == 1) {
            ++depth;
            time.Run(320);
            --depth;
        }
    });
    time.Run(600);

    int inside = 0;
    for (const int d : depths)
        inside += d > 0;
    // Seven or eight periods end while the nested loop runs; a busy machine may drop one.
    EXPECT_GE(inside, 5) << depths.size() << " ticks in all";
    ASSERT_GE(at.size(), 12u);
    for (std::size_t k = 0; k < at.size(); ++k)
        EXPECT_GE(at[k], 40 * static_cast<std::int64_t>(k + 1) - 1) << "tick " << k + 1;
}

TYPED_TEST(EitherClock, CancelledTimerNeverTicksThoughItsTimeoutCameAlready)
{
    auto& time = this->time;
    int firstTicks = 0;
    int secondTicks = 0;
    tk::Clock::TimerId second = 0;
    time.clock.StartPeriodic(20, [&] {
        ++firstTicks;
        time.clock.Cancel(second);
    });
    second = time.clock.StartPeriodic(20, [&] { ++secondTicks; });
    // Both are due when the loop starts, so both time out before either tick runs.
    time.Stall(50);
    time.Run(100);
    EXPECT_GE(firstTicks, 1);
    EXPECT_EQ(secondTicks, 0);
}

TYPED_TEST(EitherClock, ATickCanRestartItsOwnTimerWithANewPeriod)
{
    auto& time = this->time;
    std::vector<std::int64_t> at;
    tk::Clock::TimerId id = 0;
    id = time.clock.StartPeriodic(30, [&] {
        at.push_back(time.Now());
        if (at.size() == 1) {
            time.clock.Cancel(id);
            id = time.clock.StartPeriodic(60, [&] { at.push_back(time.Now()); });
        }
    });
    time.Run(200);
    ASSERT_GE(at.size(), 3u);
    // Measured from the restart: a late tick on a busy machine shortens the gap after it,
    // as periods count from the start.
    EXPECT_GE(at[1] - at[0], 59);
    EXPECT_GE(at[2] - at[0], 119);
}

TEST(QtClock, PeriodsCountFromTheStartNotFromTheEndOfTheTick)
{
    tk::QtClock clock;
    QElapsedTimer elapsed;
    std::vector<qint64> ticks;
    elapsed.start();
    clock.StartPeriodic(60, [&] {
        ticks.push_back(elapsed.elapsed());
        // Most of the period goes to the tick itself.
        std::this_thread::sleep_for(std::chrono::milliseconds(45));
    });
    QEventLoop loop;
    QTimer stop;
    QObject::connect(&stop, &QTimer::timeout, &loop, [&] {
        if (ticks.size() >= 8)
            loop.quit();
    });
    stop.start(5);
    loop.exec();

    // Eight periods of 60 ms; counted from each tick's end they would take 840 ms.
    EXPECT_LT(ticks[7], 700) << "first tick at " << ticks[0] << " ms";
}

TEST(QtClock, NoTickAfterTheClockIsGone)
{
    int ticks = 0;
    {
        tk::QtClock clock;
        clock.StartPeriodic(10, [&] { ++ticks; });
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // Lets the timeout come and queue its tick.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 0);
        ticks = 0;
    }
    RunLoopFor(50);
    EXPECT_EQ(ticks, 0);
}

} // namespace
