/*
 * One worker thread sleeps until the earliest entry of a map ordered by time, then runs it with
 * the mutex released, so work may itself call After or Cancel. Both change the map under that
 * mutex. The destructor waits for work in progress, so it must not run on the worker's own thread.
 */
#include "audio/EndTimer.h"

#include <system_error>

EndTimer::EndTimer(std::function<void(const std::string&)> noThread) : noThread(std::move(noThread)) {}

EndTimer::~EndTimer()
{
    {
        std::lock_guard lock(mutex);
        quitting = true;
    }
    changed.notify_all();
    if (worker.joinable())
        worker.join();
}

EndTimer::Id EndTimer::After(std::chrono::milliseconds delay, std::function<void()> work)
{
    std::string why;
    {
        std::lock_guard lock(mutex);
        // Ids start at 1, so 0 stands for work that was not taken.
        if (failed)
            return 0;
        if (!worker.joinable()) {
            try {
                worker = std::thread([this] { Run(); });
            } catch (const std::system_error& error) {
                failed = true;
                why = error.what();
            }
        }
        if (!failed) {
            const Id id = nextId++;
            due.emplace(Clock::now() + delay, std::make_pair(id, std::move(work)));
            // The new entry may be due first: a worker sleeping for 500 ms must wake for one due
            // in 100.
            changed.notify_all();
            return id;
        }
    }
    // Called with the mutex released, so the callback may use the timer.
    if (noThread)
        noThread("no thread can be made for the sound's timer (" + why + ")");
    return 0;
}

void EndTimer::Cancel(Id id)
{
    std::lock_guard lock(mutex);
    for (auto it = due.begin(); it != due.end(); ++it)
        if (it->second.first == id) {
            due.erase(it);
            return;
        }
}

void EndTimer::Run()
{
    std::unique_lock lock(mutex);
    while (!quitting) {
        if (due.empty()) {
            changed.wait(lock);
            continue;
        }
        const auto next = due.begin();
        if (next->first > Clock::now()) {
            // A copy: wait_until reads the time again after waking, and a Cancel meanwhile may
            // have erased the entry.
            const Clock::time_point when = next->first;
            changed.wait_until(lock, when);
            continue;
        }
        auto work = std::move(next->second.second);
        // Erased before the unlock, so a Cancel from then on finds nothing and the entry cannot
        // run twice.
        due.erase(next);
        lock.unlock();
        work();
        lock.lock();
    }
}
