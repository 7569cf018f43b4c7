#pragma once

#include "toolkit/Dispatcher.h"

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// An event queue the test drains by hand. Posting is safe from any thread, as the real one's is.
class ManualDispatcher : public tk::Dispatcher {
public:
    void Post(std::function<void()> work) override
    {
        std::lock_guard lock(mutex);
        queue.push_back(std::move(work));
    }

    std::size_t Pending() const
    {
        std::lock_guard lock(mutex);
        return queue.size();
    }

    // Runs queued work, and work it queues, until the queue is empty. Returns how many ran.
    int RunPending()
    {
        int ran = 0;
        while (RunOne())
            ++ran;
        return ran;
    }

    // Runs events as they come until done() holds or the time is up; false on time-out.
    template <class Done>
    bool RunUntil(Done done, std::chrono::milliseconds limit)
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (!RunOne()) {
                if (std::chrono::steady_clock::now() > until)
                    return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        return true;
    }

private:
    bool RunOne()
    {
        std::function<void()> work;
        {
            std::lock_guard lock(mutex);
            if (queue.empty())
                return false;
            work = std::move(queue.front());
            queue.pop_front();
        }
        work();
        return true;
    }

    mutable std::mutex mutex;
    std::deque<std::function<void()>> queue;
};
