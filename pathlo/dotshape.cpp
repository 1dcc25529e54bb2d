// SPDX-License-Identifier: GPL-3.0-or-later
#include "dotshape.h"

#include <QPainter>

namespace Pathlo {

DotShape::DotShape(int array, qint16 index, QWidget *parent) : QWidget(parent)
{
    // The name follows the imgEx<array>(<index>) pattern, so dot 7 of array 1 is named imgEx1(7).
    setObjectName(QStringLiteral("imgEx%1(%2)").arg(array).arg(index));
    setAccessibleName(QStringLiteral("Dot"));
    // Dots are looked at, not clicked: a click goes to the screen below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DotShape::setColours(const QColor &outline, const QColor &fill)
{
    // Setting the colours a dot already has does not schedule a repaint.
    if (outline == m_outline && fill == m_fill)
        return;
    m_outline = outline;
    m_fill = fill;
    update();
}

void DotShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is a twenty-fifth of the width but never under one pixel: a 25-pixel dot gets a
    // 1-pixel pen, a 50-pixel dot a 2-pixel one.
    const qreal pen = qMax<qreal>(1, width() / 25.0);
    painter.setPen(QPen(m_outline, pen));
    painter.setBrush(m_fill);
    // The stroke is centred on the path, so insetting by half the pen keeps all of it inside the
    // widget.
    painter.drawEllipse(QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
}

} // namespace Pathlo
