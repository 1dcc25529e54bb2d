// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/clickrecognizer.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>

namespace Tovik {

ClickRecognizer::ClickRecognizer(QObject *parent) : QObject(parent) {}

// Null and already-watched controls are ignored, so watching twice keeps the first delivery.
// Qt::ClickFocus is stripped so the application never focuses the control on a press, not even on
// the dropped double-click press; the filter below focuses it instead, on delivered presses only.
void ClickRecognizer::watch(QWidget *control, Delivery delivery)
{
    if (!control || m_watched.contains(control))
        return;
    const bool clickFocus = control->focusPolicy() & Qt::ClickFocus;
    if (clickFocus)
        control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() & ~Qt::ClickFocus));
    m_watched.insert(control, {delivery, clickFocus});
    control->installEventFilter(this);
    // The destroyed signal is sent after the widget part is gone, so the control is only dropped
    // by address from the hash and the rule. A new control at the same address then starts with no
    // held press or last press.
    connect(control, &QObject::destroyed, this, [this](QObject *gone) {
        m_watched.remove(gone);
        m_rule.forget(gone);
    });
}

void ClickRecognizer::guardButton(QAbstractButton *button)
{
    if (!button)
        return;
    static const QString guardName = QStringLiteral("singleClickGuard");
    // A guard is recognised by its name among the button's direct children, so a second call adds
    // no second filter. The button owns the guard, so both go together.
    if (button->findChild<ClickRecognizer *>(guardName, Qt::FindDirectChildrenOnly))
        return;
    auto *guard = new ClickRecognizer(button);
    guard->setObjectName(guardName);
    guard->watch(button, Delivery::PassOn);
}

bool ClickRecognizer::eventFilter(QObject *watched, QEvent *event)
{
    MouseStep step;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        step = MouseStep::Press;
        break;
    case QEvent::MouseButtonDblClick:
        step = MouseStep::DoubleClick;
        break;
    case QEvent::MouseButtonRelease:
        step = MouseStep::Release;
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    const auto found = m_watched.constFind(watched);
    if (found == m_watched.cend())
        return QObject::eventFilter(watched, event);
    const Delivery delivery = found->delivery;
    const bool clickFocus = found->clickFocus;
    // Only watch() fills m_watched, and it takes a QWidget, so the cast matches the pointer it
    // stored.
    auto *control = static_cast<QWidget *>(watched);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const bool inside = control->rect().contains(mouse->position().toPoint());
    const ClickOutcome outcome = m_rule.step(step, control, int(mouse->button()), inside, mouse->timestamp(),
                                             QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // The rule has already taken the event into its state; returning true keeps it from the
    // control.
    if (!outcome.deliver)
        return true;
    // A receiver may delete the control or this recogniser: check after each
    // signal.
    QPointer<QWidget> alive(control);
    QPointer<ClickRecognizer> self(this);
    const Qt::MouseButton button = mouse->button();
    // Focus comes before the signals, so a handler that moves the keyboard elsewhere keeps the
    // last word.
    if (clickFocus && step != MouseStep::Release && control->isEnabled())
        control->setFocus(Qt::MouseFocusReason);
    // A disabled control still went through the rule above, so its press and release pairs stay
    // matched, but it reports nothing.
    if (control->isEnabled()) {
        if (outcome.mouseUp)
            Q_EMIT mouseUp(control, button);
        if (self && alive && outcome.click)
            Q_EMIT clicked(control);
    }
    if (!alive)
        return true; // nothing left to deliver to
    // Swallow consumes the event; PassOn lets the control handle the real press or release itself.
    return delivery == Delivery::Swallow;
}

} // namespace Tovik
