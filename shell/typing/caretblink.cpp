// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/caretblink.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace Tovik {

CaretBlink::CaretBlink(std::function<bool()> wanted, QObject *parent)
    : QObject(parent), m_wanted(std::move(wanted))
{
    if (interval() > 0)
        m_timer.setInterval(interval());
    connect(&m_timer, &QTimer::timeout, this, &CaretBlink::tick);
}

int CaretBlink::interval()
{
    return qMax(0, QGuiApplication::styleHints()->cursorFlashTime() / 2);
}

void CaretBlink::restart()
{
    // A fresh caret starts shown, as the platform's own carets do. The rate
    // is read each time: the platform may change it while the program runs.
    m_on = m_wanted();
    const int rate = interval();
    if (m_on && rate > 0)
        m_timer.start(rate);
    else
        m_timer.stop();
    Q_EMIT repaintNeeded();
}

void CaretBlink::tick()
{
    m_on = !m_on && m_wanted();
    Q_EMIT repaintNeeded();
}

} // namespace Tovik
