/*
 * Shares a batch of jobs between a few long-lived threads and the caller. RunAll queues all but
 * the first job, then workers in Serve and the caller through Take empty that queue under one
 * mutex. A latch tells the caller when the queued jobs are finished.
 */
#include "pictures/PictureDecoders.h"

#include <cstdio>
#include <latch>
#include <system_error>

PictureDecoders::PictureDecoders(int count)
{
    try {
        for (int i = 0; i < count; ++i)
            threads.emplace_back([this] { Serve(); });
    } catch (const std::system_error& error) {
        if (threads.empty())
            std::fprintf(stderr,
                         "lagunov: pictures are decoded one after another: no decoding thread can be started (%s)\n",
                         error.what());
    }
}

PictureDecoders::~PictureDecoders()
{
    {
        // Set under the lock, so a worker about to sleep cannot miss the wake-up.
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

void PictureDecoders::Serve()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            // Stopping alone does not end a worker: queued jobs are run first.
            if (queue.empty())
                return;
            job = std::move(queue.front());
            queue.pop_front();
        }
        job();
    }
}

std::function<void()> PictureDecoders::Take()
{
    const std::lock_guard lock(mutex);
    if (queue.empty())
        return {};
    std::function<void()> job = std::move(queue.front());
    queue.pop_front();
    return job;
}

void PictureDecoders::RunAll(std::span<const std::function<void()>> jobs)
{
    if (jobs.empty())
        return;
    // Three jobs give a count of 2; an empty span would wrap the subtraction.
    std::latch done(std::ptrdiff_t(jobs.size() - 1));
    {
        const std::lock_guard lock(mutex);
        // The captured references stay valid because RunAll waits for the latch before returning.
        for (std::size_t i = 1; i < jobs.size(); ++i)
            queue.push_back([&done, &job = jobs[i]] {
                job();
                done.count_down();
            });
    }
    wake.notify_all();
    jobs.front()();
    while (const std::function<void()> job = Take())
        job();
    done.wait();
}
