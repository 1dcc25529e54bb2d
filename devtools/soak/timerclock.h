// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class QTimer;
class QWidget;

namespace Soak {

// The clock of the screens' own timers (Timer1, Timer2): their ticks arrive
// only when the soak hands them over, never because time passed while an
// event was processed, so that a seed replays exactly. A handed-over tick is
// the timer's own timer event, delivered as the event loop would deliver it
// when the interval is up; the screen cannot tell the difference.
class TimerClock : public QObject
{
    Q_OBJECT
public:
    TimerClock();
    ~TimerClock() override;

    // The running screen timers inside window, in a stable order.
    static QList<QTimer *> runningTimers(QWidget *window);
    // One tick of timer, if it still runs.
    void tick(QTimer *timer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTimer *m_ticking = nullptr;
};

} // namespace Soak
