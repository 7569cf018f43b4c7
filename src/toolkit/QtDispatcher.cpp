/*
 * Queues work for the application object's thread; Post itself never runs it.
 */
#include "toolkit/QtDispatcher.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace tk {

void QtDispatcher::Post(std::function<void()> work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

} // namespace tk
