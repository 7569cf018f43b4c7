#pragma once

#include "toolkit/Clock.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>

class QTimer;

namespace tk {

// The real clock: Qt's precise timers on the event loop. Qt delivers no timeout of a timer
// while that timer's previous handler is still running, even inside a nested loop such as a
// message box's; so a timeout only queues the tick as an event and returns. The tick then
// runs from the event queue, and the next timeouts keep coming, period after period from the
// start, inside any nested loop the tick opens. A cancelled timer's queued ticks never run.
class QtClock : public Clock {
public:
    QtClock();
    ~QtClock() override;
    TimerId StartPeriodic(int intervalMs, std::function<void()> tick) override;
    void Cancel(TimerId id) override;

private:
    struct Entry {
        std::unique_ptr<QTimer> timer;
        std::function<void()> tick;
    };
    void Run(TimerId id);

    // The context of the queued ticks: with it gone, ticks still queued are dropped.
    std::unique_ptr<QObject> owner;
    std::map<TimerId, Entry> timers;
    TimerId nextId = 1;
};

} // namespace tk
