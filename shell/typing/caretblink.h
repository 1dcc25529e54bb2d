// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace Tovik {

// The blinking of a caret that a widget draws itself: shown for half the
// platform's cursor flash period, hidden for the other half, and steady when
// the platform does not blink carets. The widget tells when a caret is wanted
// at all (it holds the keyboard and takes input), calls restart() whenever
// the caret is to show at once (it took or lost the keyboard, was enabled or
// disabled, the caret moved), draws the caret while isOn(), and paints it
// again on repaintNeeded().
class CaretBlink : public QObject
{
    Q_OBJECT
public:
    explicit CaretBlink(std::function<bool()> wanted, QObject *parent = nullptr);

    // Half the platform's cursor flash period; 0 when carets do not blink.
    static int interval();

    // The caret is in its shown phase.
    bool isOn() const { return m_on; }
    // Runs while the caret blinks; each timeout is a tick().
    QTimer *timer() { return &m_timer; }

    // A wanted caret shows at once and blinks from there; one that is not
    // wanted hides, and the timer stops.
    void restart();
    // One step of the blinking: a shown caret hides, a hidden one shows
    // again if it is still wanted.
    void tick();

Q_SIGNALS:
    // restart() or tick() set the phase, perhaps to the one it had: a
    // restart also follows a move of the caret.
    void repaintNeeded();

private:
    std::function<bool()> m_wanted;
    QTimer m_timer;
    bool m_on = false;
};

} // namespace Tovik
