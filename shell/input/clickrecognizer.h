// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/clickrule.h"

#include <QHash>
#include <QObject>

class QAbstractButton;
class QWidget;

namespace Tovik {

// The one way the programs make clicks out of mouse events, so that every
// clickable control takes a double click as exactly one click.
//
// A double click arrives at a control as press, release, double-click press,
// release. The recogniser watches a group of controls through an event filter
// and
//  - reports clicked(control) for a left press and release over the same
//    control, and mouseUp(control, button) for any button released over the
//    control it was pressed on;
//  - drops the double-click press at the control that took the first press,
//    and the release that ends it, before the control sees them;
//  - takes a double-click press that lands on another control (two quick
//    clicks on two neighbouring controls) as a fresh press there, so that
//    both clicks count.
//
// Use:
//  - a control without a click of its own (a picture, a label, a piece of a
//    passage): watch(control) and connect clicked() or mouseUp(); the control
//    sees no mouse button events at all.
//  - a control that handles presses itself (Prev and Next take the keyboard
//    on a press): watch(control, Delivery::PassOn); it still sees every real
//    press and release, and the recogniser's clicked() is its click.
//  - a push button (Start, Quit, Enter, the shape buttons):
//    ClickRecognizer::guardButton(button) once, and keep using the button's
//    own clicked(), which then fires once for a double click (and still for
//    Space on the keyboard).
// Disabled controls are watched as well; only their clicks are not reported.
//
// A control that takes the keyboard on a click takes it from the recogniser,
// on real presses only: the application would otherwise give it the keyboard
// again on the dropped double-click press, after the first click's handler
// may have handed the keyboard elsewhere (Next gives it to Prev, Enter to the
// answer box).
class ClickRecognizer : public QObject
{
    Q_OBJECT
public:
    enum class Delivery {
        Swallow, // the control sees no mouse button events
        PassOn,  // real presses and releases go on to the control
    };

    explicit ClickRecognizer(QObject *parent = nullptr);

    void watch(QWidget *control, Delivery delivery = Delivery::Swallow);

    // Makes a push button click once for a double click. Safe to call again.
    static void guardButton(QAbstractButton *button);

Q_SIGNALS:
    void clicked(QWidget *control);
    void mouseUp(QWidget *control, Qt::MouseButton button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Watched
    {
        Delivery delivery = Delivery::Swallow;
        bool clickFocus = false;
    };
    ClickRule m_rule;
    QHash<const QObject *, Watched> m_watched;
};

} // namespace Tovik
