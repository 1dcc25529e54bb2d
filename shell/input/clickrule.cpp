// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/clickrule.h"

namespace Tovik {

namespace {
constexpr int leftButton = 0x1; // Qt::LeftButton, without pulling in the widgets
} // namespace

ClickOutcome ClickRule::step(MouseStep step, Control control, int button, bool inside, quint64 time,
                             int doubleClickInterval)
{
    ClickOutcome outcome;
    switch (step) {
    case MouseStep::DoubleClick:
        // The second press of a double click on the control that took the
        // first: it is no second click.
        if (control == m_lastPress && button == m_lastPressButton && time >= m_lastPressTime &&
            time - m_lastPressTime <= quint64(qMax(0, doubleClickInterval))) {
            m_swallowRelease |= button;
            m_lastPress = nullptr;
            if (m_pressed == control)
                m_pressed = nullptr;
            outcome.deliver = false;
            return outcome;
        }
        // Landed on another control: a press of its own there.
        [[fallthrough]];
    case MouseStep::Press:
        m_swallowRelease &= ~button;
        m_pressed = control;
        m_pressedButton = button;
        m_lastPress = control;
        m_lastPressButton = button;
        m_lastPressTime = time;
        return outcome;
    case MouseStep::Release:
        if (m_swallowRelease & button) {
            m_swallowRelease &= ~button;
            outcome.deliver = false;
            return outcome;
        }
        if (m_pressed && m_pressedButton == button) {
            // The button is up: whatever it held is let go. Only over the
            // control it was pressed on is it a click.
            const bool same = m_pressed == control;
            m_pressed = nullptr;
            outcome.mouseUp = same && inside;
            outcome.click = outcome.mouseUp && button == leftButton;
        }
        return outcome;
    }
    return outcome;
}

void ClickRule::forget(Control control)
{
    if (m_pressed == control)
        m_pressed = nullptr;
    if (m_lastPress == control)
        m_lastPress = nullptr;
}

} // namespace Tovik
