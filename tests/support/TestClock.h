#pragma once

#include "toolkit/Clock.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>

// A clock the test advances by hand, built as the real one is: a timer that comes due queues
// its tick and moves on to its next period, counted from its start; queued ticks run in
// order, and a cancelled timer's queued ticks never run. Timers due at the same moment are
// queued in the order they were started. A tick may start or cancel timers, including its own,
// and may advance the clock itself, as the nested loop of a message box lets time pass: the
// ticks that come due meanwhile run inside it, its own timer's too.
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
            RunQueued();
            std::int64_t next = until + 1;
            for (const auto& [id, entry] : timers)
                next = std::min(next, entry.nextMs);
            if (next > until)
                break;
            nowMs = std::max(nowMs, next);
            for (auto& [id, entry] : timers)
                if (entry.nextMs <= nowMs) {
                    queued.push_back(id);
                    entry.nextMs += entry.intervalMs;
                }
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

    void RunQueued()
    {
        while (!queued.empty()) {
            const TimerId id = queued.front();
            queued.pop_front();
            const auto found = timers.find(id);
            if (found == timers.end())
                continue;
            auto tick = found->second.tick;
            tick();
        }
    }

    std::map<TimerId, Entry> timers;
    std::deque<TimerId> queued;
    std::int64_t nowMs = 0;
    TimerId nextId = 1;
};
