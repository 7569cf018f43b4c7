#pragma once

#include "toolkit/Clock.h"

#include <QObject>

#include <map>
#include <memory>

class QTimer;

namespace tk {

// The real clock: Qt's precise timers on the event loop. They keep ticking inside the nested
// loop of a message box.
class QtClock : public Clock {
public:
    QtClock();
    ~QtClock() override;
    TimerId StartPeriodic(int intervalMs, std::function<void()> tick) override;
    void Cancel(TimerId id) override;

private:
    std::map<TimerId, QTimer*> timers;
    std::unique_ptr<QObject> owner;
    TimerId nextId = 1;
};

} // namespace tk
