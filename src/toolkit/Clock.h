#pragma once

#include <cstdint>
#include <functional>

namespace tk {

// Time source for the toolkit's timers. The real clock runs on the event loop; tests use one
// they advance by hand, so minutes of play take milliseconds.
class Clock {
public:
    using TimerId = std::uint64_t;
    virtual ~Clock() = default;
    // Calls tick every intervalMs, the first time one full interval from now, until cancelled.
    virtual TimerId StartPeriodic(int intervalMs, std::function<void()> tick) = 0;
    virtual void Cancel(TimerId id) = 0;
};

} // namespace tk
