#pragma once

#include "toolkit/Clock.h"

#include <cstdint>
#include <functional>
#include <map>

// A clock the test advances by hand. Timers due at the same moment tick in the order they
// were started; a tick may start or cancel timers, including its own.
class TestClock : public tk::Clock {
public:
    TimerId StartPeriodic(int intervalMs, std::function<void()> tick) override
    {
        const TimerId id = nextId++;
        timers[id] = Entry{nowMs + intervalMs, intervalMs, std::move(tick)};
        return id;
    }

    void Cancel(TimerId id) override { timers.erase(id); }

    void Advance(std::int64_t ms)
    {
        const std::int64_t until = nowMs + ms;
        for (;;) {
            auto due = timers.end();
            for (auto it = timers.begin(); it != timers.end(); ++it)
                if (it->second.nextMs <= until && (due == timers.end() || it->second.nextMs < due->second.nextMs))
                    due = it;
            if (due == timers.end())
                break;
            nowMs = due->second.nextMs;
            due->second.nextMs += due->second.intervalMs;
            auto tick = due->second.tick;
            tick();
        }
        if (until > nowMs)
            nowMs = until;
    }

    void AdvanceSeconds(double seconds) { Advance(static_cast<std::int64_t>(seconds * 1000)); }
    std::int64_t NowMs() const { return nowMs; }
    std::size_t RunningTimers() const { return timers.size(); }

private:
    struct Entry {
        std::int64_t nextMs;
        int intervalMs;
        std::function<void()> tick;
    };
    std::map<TimerId, Entry> timers;
    std::int64_t nowMs = 0;
    TimerId nextId = 1;
};
