// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/screenbutton.h"

#include <QPainter>
#include <QPen>

namespace Tovik {

ScreenButton::ScreenButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

bool ScreenButton::focusMarkShown() const
{
    return hasFocus() && isEnabled();
}

int ScreenButton::focusMarkWidth() const
{
    // In step with the button's size, so that it reads at any scale.
    return qMax(2, qRound(height() / 12.0));
}

void ScreenButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (!focusMarkShown())
        return;
    QPainter painter(this);
    const int width = focusMarkWidth();
    QPen pen(focusColour, width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal half = width / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

} // namespace Tovik
