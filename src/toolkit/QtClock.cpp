#include "toolkit/QtClock.h"

#include <QMetaObject>
#include <QTimer>

namespace tk {

QtClock::QtClock() : owner(std::make_unique<QObject>()) {}

QtClock::~QtClock() = default;

Clock::TimerId QtClock::StartPeriodic(int intervalMs, std::function<void()> tick)
{
    const TimerId id = nextId++;
    auto timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    QObject::connect(timer.get(), &QTimer::timeout, owner.get(), [this, id] {
        QMetaObject::invokeMethod(owner.get(), [this, id] { Run(id); }, Qt::QueuedConnection);
    });
    timer->start();
    timers[id] = Entry{std::move(timer), std::move(tick)};
    return id;
}

void QtClock::Cancel(TimerId id)
{
    // The timeout handler only queues, so no timer is ever cancelled from inside its own.
    timers.erase(id);
}

void QtClock::Run(TimerId id)
{
    const auto found = timers.find(id);
    if (found == timers.end())
        return;
    // The tick may cancel its own timer.
    auto tick = found->second.tick;
    tick();
}

} // namespace tk
