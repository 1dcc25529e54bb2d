// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/stepfield.h"

#include <QFocusEvent>
#include <QPainter>

namespace Tovik {

StepField::StepField(const QString &text, QWidget *parent)
    : QLineEdit(text, parent), m_blink([this] { return caretWanted(); })
{
    setReadOnly(true);
    connect(&m_blink, &CaretBlink::repaintNeeded, this, [this] { update(caretBox()); });
}

bool StepField::caretWanted() const
{
    return hasFocus() && isEnabled();
}

bool StepField::caretShown() const
{
    return caretWanted() && m_blink.isOn();
}

QRect StepField::caretBox() const
{
    // Thick enough to be seen at any size, placed just before the first
    // character so that it never covers it.
    const QRect at = cursorRect();
    const int width = qMax(2, qRound(fontMetrics().height() / 14.0));
    const int height = fontMetrics().height();
    const int left = at.center().x() - width;
    const int top = (rect().height() - height) / 2;
    return QRect(left, top, width, height);
}

int StepField::blinkInterval() const
{
    return CaretBlink::interval();
}

void StepField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!caretShown())
        return;
    QPainter painter(this);
    painter.fillRect(caretBox(), palette().color(QPalette::Text));
}

void StepField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Taking the keyboard by Tab selects the whole text in a line edit; this
    // field is a button and keeps its caret at the start.
    deselect();
    setCursorPosition(0);
    m_blink.restart();
}

void StepField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    m_blink.restart();
}

void StepField::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        m_blink.restart();
}

} // namespace Tovik
