// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "timerclock.h"

#include <QRandomGenerator>
#include <QSize>
#include <QString>

class QWidget;

namespace Tovik {
class AppWindow;
}

namespace Soak {

// A seeded stream of what a person can do to a program's window: clicks and
// double clicks on visible controls and anywhere, keys (letters, digits,
// Enter on both blocks, Tab, arrows, Escape, non-ASCII), pastes of up to a
// megabyte, resizes, ticks of the running screen timers, right answers,
// Return to Main, Start, Quit and closing the window. Everything reaches the
// window the way the window system delivers it, at a point; the next event
// depends only on the seed and on what the window shows, so a seed replays.
class EventStream
{
public:
    EventStream(quint64 seed, qreal devicePixelRatio);

    // Sends one event to window and says what it was.
    QString step(Tovik::AppWindow *window);

    int ticks() const { return m_ticks; }

private:
    QString clickControl(Tovik::AppWindow *window, bool twice);
    QString clickAnywhere(Tovik::AppWindow *window, bool twice);
    QString click(Tovik::AppWindow *window, QPoint at, bool twice, const QString &what);
    QString clickNamed(Tovik::AppWindow *window, const QString &name);
    QString key(Tovik::AppWindow *window);
    QString paste(Tovik::AppWindow *window);
    QString resize(Tovik::AppWindow *window);
    QString tick(Tovik::AppWindow *window);
    QString rightAnswer(Tovik::AppWindow *window);
    QString stepAround(Tovik::AppWindow *window);
    QString typeAnswer(Tovik::AppWindow *window, const QString &answer);
    QString randomText(qsizetype length);
    QPoint pointIn(Tovik::AppWindow *window, QWidget *widget);
    // A point picked at random in an area of a widget (in its coordinates).
    QPoint pointIn(Tovik::AppWindow *window, QWidget *parent, const QRect &area);

    QRandomGenerator m_random;
    qreal m_dpr;
    TimerClock m_clock;
    int m_ticks = 0;
};

} // namespace Soak
