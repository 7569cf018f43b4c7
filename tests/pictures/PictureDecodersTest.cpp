#include "pictures/PictureDecoders.h"

#include "support/AddressSpace.h"

#include <sys/resource.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Runs the jobs on a thread of the test's, giving up the whole test program should they hang.
void RunAllOrGiveUp(PictureDecoders& decoders, const std::vector<std::function<void()>>& jobs)
{
    std::future<void> running = std::async(std::launch::async, [&] { decoders.RunAll(jobs); });
    if (running.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        std::fprintf(stderr, "the jobs hang\n");
        std::_Exit(1);
    }
}

// Three jobs that can only finish together: the decoding threads and the caller run them at once.
TEST(PictureDecoders, RunsTheJobsSideBySideOnItsThreadsAndTheCaller)
{
    PictureDecoders decoders(2);
    ASSERT_EQ(decoders.Threads(), 2u);
    std::barrier together(3);
    std::mutex mutex;
    std::set<std::thread::id> ranOn;
    const std::function<void()> job = [&] {
        together.arrive_and_wait();
        const std::lock_guard lock(mutex);
        ranOn.insert(std::this_thread::get_id());
    };
    RunAllOrGiveUp(decoders, {job, job, job});
    EXPECT_EQ(ranOn.size(), 3u);
}

// More jobs than threads, again and again: each runs once, and all are done on return.
TEST(PictureDecoders, RunsEveryJobOnceBeforeItReturns)
{
    PictureDecoders decoders(2);
    for (int round = 0; round < 200; ++round) {
        std::vector<std::atomic<int>> runs(7);
        std::vector<std::function<void()>> jobs;
        for (auto& count : runs)
            jobs.push_back([&count] { ++count; });
        RunAllOrGiveUp(decoders, jobs);
        for (const auto& count : runs)
            ASSERT_EQ(count.load(), 1) << round;
    }
}

// With too little address space left for a thread's stack, as under a low `ulimit -v`: one
// line says so, and every job runs on the caller. Exits 0 when it did.
[[noreturn]] void DecodeWithoutRoomForAThread()
{
    const rlimit limit{rlim_t(AddressSpaceInUse()) + 2 * 1024 * 1024, RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
    PictureDecoders decoders(2);
    int runs = 0;
    const std::thread::id caller = std::this_thread::get_id();
    const std::function<void()> job = [&] { runs += std::this_thread::get_id() == caller; };
    const std::vector<std::function<void()>> jobs = {job, job, job};
    decoders.RunAll(jobs);
    std::exit(decoders.Threads() == 0 && runs == 3 ? 0 : 2);
}

// In a child process, which may be limited.
TEST(PictureDecodersDeathTest, WithoutAThreadEveryJobRunsOnTheCallerAndALineSaysSo)
{
    EXPECT_EXIT(DecodeWithoutRoomForAThread(), ::testing::ExitedWithCode(0),
                "^lagunov: pictures are decoded one after another: no decoding thread can be started \\(.+\\)\n$");
}

} // namespace
