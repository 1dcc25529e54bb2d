// SPDX-License-Identifier: GPL-3.0-or-later
// A finger on a touchscreen, for tests: touch points go to the top-level
// window at a point, as a touchscreen sends them, and reach the controls as
// the mouse events the application makes of them.
#pragma once

#include "testing/pointer.h"

#include <QPointingDevice>
#include <QTest>

namespace Finger {

// The touchscreen the fingers are on; one for the whole test run.
inline QPointingDevice *screen()
{
    static QPointingDevice *device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// The ways a finger meets a control.
enum class Gesture {
    Tap,       // lands on the control and lifts where it landed
    DoubleTap, // two taps at once on the same spot
    Drift,     // lands and lifts a few pixels away, still over the control
    SlideOff,  // lands on the control and slides off it before lifting
};

inline void tapAt(QWindow *window, QPoint down, QPoint up)
{
    QTest::touchEvent(window, screen()).press(0, down, window);
    if (up != down)
        QTest::touchEvent(window, screen()).move(0, up, window);
    QTest::touchEvent(window, screen()).release(0, up, window);
    QCoreApplication::processEvents();
}

// The gesture on the control, at local (its centre unless given). Drift
// moves by less than the platform's tap distance; SlideOff lifts the finger
// beyond the control's edge.
inline void touch(const QWidget *control, Gesture gesture, QPoint local = QPoint(-1, -1))
{
    QWindow *window = Pointer::windowOf(control);
    const QPoint at = Pointer::inWindow(control, local);
    // A fresh gesture, as after a pause: the pointer has been elsewhere since
    // the last tap, so this one is no second tap of an earlier one.
    QTest::mouseMove(window, QPoint(0, 0));
    switch (gesture) {
    case Gesture::Tap:
        tapAt(window, at, at);
        break;
    case Gesture::DoubleTap:
        tapAt(window, at, at);
        tapAt(window, at, at);
        break;
    case Gesture::Drift:
        tapAt(window, at, at + QPoint(3, 2));
        break;
    case Gesture::SlideOff:
        tapAt(window, at, Pointer::inWindow(control, QPoint(control->width() + 20, control->height() / 2)));
        break;
    }
}

inline const char *nameOf(Gesture gesture)
{
    switch (gesture) {
    case Gesture::Tap:
        return "tap";
    case Gesture::DoubleTap:
        return "double tap";
    case Gesture::Drift:
        return "tap drifting a little";
    case Gesture::SlideOff:
        return "finger sliding off";
    }
    return "";
}

// How many clicks a gesture is on the control it lands on.
inline int clicksOf(Gesture gesture)
{
    return gesture == Gesture::SlideOff ? 0 : 1;
}

inline constexpr Gesture allGestures[] = {Gesture::Tap, Gesture::DoubleTap, Gesture::Drift,
                                          Gesture::SlideOff};

} // namespace Finger

Q_DECLARE_METATYPE(Finger::Gesture)
