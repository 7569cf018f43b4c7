#pragma once

#include "toolkit/Clock.h"

#include <functional>
#include <optional>

namespace tk {

// A timer that ticks on the user-interface thread: while enabled, with a non-zero period and a
// tick handler, it ticks at the end of every period, the first one a full period after it
// starts. Setting Enabled or Interval to the value it has changes nothing; a new value ends
// the running period and, if the timer is still enabled, starts a new one at that moment.
// An error in the tick handler is reported and the timer keeps ticking.
class TTimer {
public:
    explicit TTimer(Clock& clock);
    ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    int Interval() const { return interval; }
    void SetInterval(int milliseconds);
    void SetOnTimer(std::function<void()> handler);

    int Tag = 0;

private:
    void UpdateTimer();
    void Tick();

    Clock& clock;
    bool enabled = true;
    int interval = 1000;
    std::function<void()> onTimer;
    std::optional<Clock::TimerId> running;
};

} // namespace tk
