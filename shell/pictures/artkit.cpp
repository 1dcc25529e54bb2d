// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/artkit.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace Tovik::Art::Kit {

// Moves to the box's corner, then scales each axis on its own, so canvas units land on the box
// whatever its aspect. boyCanvas 600 x 650 into a 300 x 325 box is 0.5 both ways; into 500 x 300
// it is about 0.83 across and 0.46 down.
void mapCanvas(QPainter &p, const QRectF &box, QSizeF canvas)
{
    p.translate(box.topLeft());
    p.scale(box.width() / canvas.width(), box.height() / canvas.height());
}

QPen inkPen(qreal width, const QColor &colour)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A zero or negative outline means no pen, so the fill is unbordered; a positive width gives a
// round-capped pen in ink.
void shape(QPainter &p, const QPainterPath &path, const QBrush &fill, qreal outline)
{
    p.setPen(outline > 0 ? inkPen(outline) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath roundRect(qreal x, qreal y, qreal w, qreal h, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    return path;
}

// Places 2 x points vertices, alternating outer and inner radius. With 5 points that is ten
// vertices 36 degrees apart, the first an outer tip at minus 90 degrees, which is straight up
// since y grows downward.
QPainterPath star(QPointF centre, qreal outer, qreal inner, int points)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = M_PI * i / points - M_PI / 2;
        const QPointF pt = centre + QPointF(r * std::cos(a), r * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    return path;
}

QLinearGradient vertical(qreal y0, qreal y1, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// A thick outlined stroke, for tripod legs and the arm.
void stroke(QPainter &p, const QPainterPath &path, qreal width, const QColor &colour)
{
    p.setBrush(Qt::NoBrush);
    // The ink pen goes first and 7 units wider, so the coloured pen drawn over it leaves a
    // 3.5-unit rim on each side. Width 8 is 15 wide in all; swapping the two draws would hide the
    // colour.
    p.setPen(inkPen(width + 7));
    p.drawPath(path);
    p.setPen(inkPen(width, colour));
    p.drawPath(path);
}

QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

QFont boldArial(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

// The outline of text scaled uniformly (letters keep their shape) and centred in target.
QPainterPath fittedText(const QString &text, const QRectF &target)
{
    QPainterPath path;
    path.addText(0, 0, boldArial(200), text);
    const QRectF bounds = path.boundingRect();
    if (bounds.isEmpty())
        return {};
    // The smaller ratio keeps the letters' shape. Text 800 x 150 into a 400 x 100 target gets 0.5,
    // giving 400 x 75 centred with room above and below.
    const qreal s = std::min(target.width() / bounds.width(), target.height() / bounds.height());
    QTransform t;
    t.translate(target.center().x(), target.center().y());
    t.scale(s, s);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}

// A single character of a given cap height centred on a point; every letter of a
// row gets the same scale so that the row reads like set type.
QPainterPath letter(const QString &text, QPointF centre, qreal capHeight)
{
    const QFont font = boldArial(200);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const qreal fontCap = QFontMetricsF(font).capHeight();
    const qreal s = capHeight / fontCap;
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(s, s);
    // addText puts the baseline at y = 0, so capitals span minus fontCap to 0. Shifting down by
    // half of that centres them on the point.
    t.translate(-path.boundingRect().center().x(), fontCap / 2);
    return t.map(path);
}

} // namespace Tovik::Art::Kit
