#include "audio/EndTimer.h"

EndTimer::EndTimer() : worker([this] { Run(); }) {}

EndTimer::~EndTimer()
{
    {
        std::lock_guard lock(mutex);
        quitting = true;
    }
    changed.notify_all();
    worker.join();
}

EndTimer::Id EndTimer::After(std::chrono::milliseconds delay, std::function<void()> work)
{
    Id id;
    {
        std::lock_guard lock(mutex);
        id = nextId++;
        due.emplace(Clock::now() + delay, std::make_pair(id, std::move(work)));
    }
    changed.notify_all();
    return id;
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
        due.erase(next);
        lock.unlock();
        work();
        lock.lock();
    }
}
