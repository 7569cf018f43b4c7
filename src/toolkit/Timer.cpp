/*
 * Keeps at most one periodic registration with the clock. The setters store their value and go
 * through UpdateTimer, which drops the old registration before it decides whether to start
 * another.
 */
#include "toolkit/Timer.h"

#include "toolkit/Application.h"

namespace tk {

TTimer::TTimer(Clock& clock) : clock(clock) {}

TTimer::~TTimer()
{
    // The clock's callback holds this object's address, so it must not outlive the object.
    if (running)
        clock.Cancel(*running);
}

void TTimer::SetEnabled(bool value)
{
    if (value == enabled)
        return;
    enabled = value;
    UpdateTimer();
}

void TTimer::SetInterval(int milliseconds)
{
    if (milliseconds == interval)
        return;
    interval = milliseconds;
    UpdateTimer();
}

void TTimer::SetOnTimer(std::function<void()> handler)
{
    onTimer = std::move(handler);
    // There is no check for an unchanged handler, so a call here restarts the period; an empty
    // handler stops the ticking.
    UpdateTimer();
}

void TTimer::UpdateTimer()
{
    if (running) {
        clock.Cancel(*running);
        running.reset();
    }
    if (enabled && interval > 0 && onTimer)
        running = clock.StartPeriodic(interval, [this] { Tick(); });
}

void TTimer::Tick()
{
    // The handler may change the timer, so it runs on a copy.
    auto handler = onTimer;
    Application().Guard(handler);
}

} // namespace tk
