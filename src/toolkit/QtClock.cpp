#include "toolkit/QtClock.h"

#include <QTimer>

namespace tk {

QtClock::QtClock() : owner(std::make_unique<QObject>()) {}

QtClock::~QtClock() = default;

Clock::TimerId QtClock::StartPeriodic(int intervalMs, std::function<void()> tick)
{
    auto* timer = new QTimer(owner.get());
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    QObject::connect(timer, &QTimer::timeout, timer, std::move(tick));
    timer->start();
    const TimerId id = nextId++;
    timers[id] = timer;
    return id;
}

void QtClock::Cancel(TimerId id)
{
    const auto found = timers.find(id);
    if (found == timers.end())
        return;
    found->second->stop();
    // It may be cancelled from inside its own timeout.
    found->second->deleteLater();
    timers.erase(found);
}

} // namespace tk
