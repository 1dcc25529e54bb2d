// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/stepfield.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QStyleHints>

namespace Tovik {

StepField::StepField(const QString &text, QWidget *parent) : QLineEdit(text, parent)
{
    setReadOnly(true);
}

bool StepField::caretShown() const
{
    return hasFocus() && isEnabled() && m_blinkOn;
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
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    return flash > 0 ? flash / 2 : 0;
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
    restartBlink();
}

void StepField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    m_blink.stop();
    update();
}

void StepField::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        restartBlink();
    }
}

void StepField::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_blink.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    m_blinkOn = !m_blinkOn;
    update(caretBox());
}

void StepField::restartBlink()
{
    // A fresh caret starts visible, as the platform's own carets do.
    m_blinkOn = true;
    const int interval = blinkInterval();
    if (hasFocus() && isEnabled() && interval > 0)
        m_blink.start(interval, this);
    else
        m_blink.stop();
    update();
}

} // namespace Tovik
