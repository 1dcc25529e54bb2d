// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace Tovik {

// What the mouse did at one control, as the window system delivers it. A
// double click arrives as Press, Release, DoubleClick, Release: the
// DoubleClick takes the place of the second press.
enum class MouseStep {
    Press,
    DoubleClick,
    Release,
};

// What becomes of one mouse event at a control.
struct ClickOutcome
{
    // The event is a real press or release the control may see; false for
    // the second press of a double click and the release that ends it.
    bool deliver = true;
    // A left press and release over the same control: one Click.
    bool click = false;
    // A button released over the control it was pressed on (MouseUp).
    bool mouseUp = false;

    friend bool operator==(const ClickOutcome &, const ClickOutcome &) = default;
};

// Turns the mouse events at a group of controls into Clicks, so that a double
// click is exactly one click: the second press of a double click on the
// control that took the first press is dropped together with its release.
// A double-click press that lands on another control (two quick clicks on two
// neighbouring controls) is a fresh press there. Controls are only compared,
// never used: any distinct non-null value names one.
class ClickRule
{
public:
    using Control = const void *;

    // button is one button; inside says whether a release happened over the
    // control; time is the event's timestamp in ms and doubleClickInterval
    // the platform's longest gap between the two presses of a double click.
    ClickOutcome step(MouseStep step, Control control, int button, bool inside, quint64 time,
                      int doubleClickInterval);

    // Forget a control that is going away.
    void forget(Control control);

private:
    Control m_pressed = nullptr; // the control holding a press, and its button
    int m_pressedButton = 0;
    Control m_lastPress = nullptr; // the last real press, to recognise its double click
    int m_lastPressButton = 0;
    quint64 m_lastPressTime = 0;
    int m_swallowRelease = 0; // buttons whose next release ends a dropped double-click press
};

} // namespace Tovik
