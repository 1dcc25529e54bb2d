// SPDX-License-Identifier: GPL-3.0-or-later
#include "timerclock.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

namespace Soak {

namespace {
// Only timers named Timer1 or Timer2 are held back and handed over; any other timer runs on time.
bool isScreenTimer(const QObject *object)
{
    const QString &name = object->objectName();
    return name == QLatin1String("Timer1") || name == QLatin1String("Timer2");
}
} // namespace

TimerClock::TimerClock()
{
    // The filter is installed on the application, so it sees the events of every object; the
    // destructor removes it.
    QCoreApplication::instance()->installEventFilter(this);
}

TimerClock::~TimerClock()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

QList<QTimer *> TimerClock::runningTimers(QWidget *window)
{
    QList<QTimer *> running;
    if (!window)
        return running;
    for (QTimer *timer : window->findChildren<QTimer *>()) {
        if (isScreenTimer(timer) && timer->isActive())
            running.append(timer);
    }
    return running;
}

void TimerClock::tick(QTimer *timer)
{
    if (!timer || !timer->isActive())
        return;
    // m_ticking names the one timer whose event the filter lets through. sendEvent delivers
    // synchronously, so clearing it right afterwards covers the whole delivery.
    m_ticking = timer;
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
    m_ticking = nullptr;
}

bool TimerClock::eventFilter(QObject *watched, QEvent *event)
{
    // Swallows the timer events of screen timers, except the one being ticked, so those timers
    // advance only through tick.
    if (event->type() == QEvent::Timer && watched != m_ticking && qobject_cast<QTimer *>(watched) &&
        isScreenTimer(watched))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace Soak
