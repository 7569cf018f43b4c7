#pragma once

#include "toolkit/Dispatcher.h"

#include <deque>
#include <functional>
#include <mutex>

// Holds posted work until the test runs it, as the event loop would after a handler returns.
class ManualDispatcher : public tk::Dispatcher {
public:
    void Post(std::function<void()> work) override
    {
        std::lock_guard lock(mutex);
        queue.push_back(std::move(work));
    }

    // Runs everything posted so far, and whatever that posts in turn.
    int RunPending()
    {
        int ran = 0;
        for (;;) {
            std::function<void()> work;
            {
                std::lock_guard lock(mutex);
                if (queue.empty())
                    return ran;
                work = std::move(queue.front());
                queue.pop_front();
            }
            work();
            ++ran;
        }
    }

    std::size_t Pending()
    {
        std::lock_guard lock(mutex);
        return queue.size();
    }

private:
    std::mutex mutex;
    std::deque<std::function<void()>> queue;
};
