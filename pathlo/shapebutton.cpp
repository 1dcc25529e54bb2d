// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapebutton.h"

#include "input/clickrecognizer.h"
#include "pictures/artkit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <limits>
#include <vector>

namespace Pathlo {

namespace {

// The name of a shape, in one or two lines, each centred in a box that
// stays clear of the shape's edges.
struct NameLine
{
    const char *text;
    QRectF box;
};

std::vector<NameLine> nameLines(Shape shape)
{
    switch (shape) {
    case Shape::Circle:
        return {{"Circle", QRectF(10, 38, 80, 24)}};
    case Shape::Square:
        return {{"Square", QRectF(10, 38, 80, 24)}};
    case Shape::Triangle:
        return {{"Tri-", QRectF(32, 44, 36, 20)}, {"angle", QRectF(20, 66, 60, 22)}};
    case Shape::Rectangle:
        return {{"Rectangle", QRectF(4, 38, 92, 24)}};
    case Shape::Diamond:
        return {{"Diamond", QRectF(11, 42, 78, 16)}};
    }
    return {};
}

QPainterPath lineOutline(const char *text)
{
    QPainterPath path;
    path.addText(0, 0, Tovik::Art::Kit::boldArial(200), QString::fromLatin1(text));
    return path;
}

// One scale for every name: the largest at which each line fits its box.
qreal nameScale()
{
    static const qreal scale = [] {
        qreal smallest = std::numeric_limits<qreal>::max();
        for (const Shape shape : resetOrder) {
            for (const NameLine &line : nameLines(shape)) {
                const QRectF bounds = lineOutline(line.text).boundingRect();
                smallest = std::min(
                    {smallest, line.box.width() / bounds.width(), line.box.height() / bounds.height()});
            }
        }
        return smallest;
    }();
    return scale;
}

QPainterPath name(Shape shape)
{
    const qreal scale = nameScale();
    const qreal capHeight = QFontMetricsF(Tovik::Art::Kit::boldArial(200)).capHeight();
    QPainterPath path;
    for (const NameLine &line : nameLines(shape)) {
        const QPainterPath text = lineOutline(line.text);
        // Centred across the box, and the capitals' middle on the box's
        // middle, so that every name stands on the same line in its shape.
        QTransform t;
        t.translate(line.box.center().x(), line.box.center().y());
        t.scale(scale, scale);
        t.translate(-text.boundingRect().center().x(), capHeight / 2);
        path.addPath(t.map(text));
    }
    return path;
}

// Text outlines take long to make; every button keeps its own once made.
const QPainterPath &cachedName(Shape shape)
{
    static const std::array<QPainterPath, shapeCount> names = [] {
        std::array<QPainterPath, shapeCount> made;
        for (const Shape s : resetOrder)
            made[std::size_t(s)] = name(s);
        return made;
    }();
    return names[std::size_t(shape)];
}

} // namespace

QPainterPath shapeOutline(Shape shape)
{
    QPainterPath path;
    switch (shape) {
    case Shape::Circle:
        path.addEllipse(QPointF(50, 50), 46, 46);
        break;
    case Shape::Square:
        path.addRect(QRectF(6, 6, 88, 88));
        break;
    case Shape::Triangle:
        path.moveTo(50, 4);
        path.lineTo(96, 94);
        path.lineTo(4, 94);
        path.closeSubpath();
        break;
    case Shape::Rectangle:
        path.addRect(QRectF(2, 22, 96, 56));
        break;
    case Shape::Diamond:
        path.moveTo(50, 2);
        path.lineTo(98, 50);
        path.lineTo(50, 98);
        path.lineTo(2, 50);
        path.closeSubpath();
        break;
    }
    return path;
}

QPainterPath shapeNameOutline(Shape shape)
{
    return cachedName(shape);
}

void paintShapeButton(QPainter &painter, const QRectF &target, Shape shape)
{
    if (target.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / shapeCanvas.width(), target.height() / shapeCanvas.height());
    painter.setPen(QPen(shapeGray.darker(150), 2));
    painter.setBrush(shapeGray);
    painter.drawPath(shapeOutline(shape));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(cachedName(shape));
    painter.restore();
}

ShapeButton::ShapeButton(Shape shape, QWidget *parent) : QWidget(parent), m_shape(shape)
{
    const ShapeButtonInfo &info = shapeButton(shape);
    setObjectName(QLatin1String(info.objectName));
    setToolTip(QStringLiteral("Click Mouse To Select"));
    setAccessibleName(QString::fromLatin1(info.caption).remove(u'-').remove(u'\n'));
    setAccessibleDescription(toolTip());
    // A press and a release over the button make one click; the second press
    // of a double click is none.
    auto *clicks = new Tovik::ClickRecognizer(this);
    clicks->watch(this);
    connect(clicks, &Tovik::ClickRecognizer::clicked, this, [this] { Q_EMIT clicked(m_shape); });
}

void ShapeButton::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_picture.size() != pixels || m_picture.devicePixelRatio() != ratio) {
        m_picture = QPixmap(pixels);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QPainter onPicture(&m_picture);
        paintShapeButton(onPicture, QRectF(rect()), m_shape);
    }
    QPainter painter(this);
    // While the button takes no answer (the feedback of a right one runs) it
    // looks it, as Prev, Next and Quit do.
    if (!isEnabled())
        painter.setOpacity(disabledOpacity);
    painter.drawPixmap(0, 0, m_picture);
}

} // namespace Pathlo
