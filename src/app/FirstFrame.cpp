/*
 * Filters the whole application's events until a paint reaches a widget whose top-level window is
 * the watched one, then removes the filter and posts the callback to the event loop.
 */
#include "app/FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

FirstFrameWatch::FirstFrameWatch(QWidget& window, std::function<void()> then)
    : QObject(&window), window(window), then(std::move(then))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstFrameWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint || !then)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window)
        return false;
    QCoreApplication::instance()->removeEventFilter(this);
    // Queued: the paint and the flush of its frame finish first.
    QMetaObject::invokeMethod(this, std::exchange(then, nullptr), Qt::QueuedConnection);
    // False lets the paint go on to its widget.
    return false;
}
