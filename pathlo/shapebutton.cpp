// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapebutton.h"

#include "input/clickrecognizer.h"
#include "pictures/artkit.h"

#include <QPainter>
#include <QPainterPath>

namespace Pathlo {

namespace {

QPainterPath outline(Shape shape)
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

// The name's outline within the shape: wide enough to read, clear of the
// shape's edges.
QPainterPath name(Shape shape)
{
    using Tovik::Art::Kit::fittedText;
    switch (shape) {
    case Shape::Circle:
        return fittedText(QStringLiteral("Circle"), QRectF(14, 38, 72, 24));
    case Shape::Square:
        return fittedText(QStringLiteral("Square"), QRectF(12, 38, 76, 24));
    case Shape::Triangle: {
        QPainterPath path = fittedText(QStringLiteral("Tri-"), QRectF(36, 46, 28, 18));
        path.addPath(fittedText(QStringLiteral("angle"), QRectF(26, 68, 48, 20)));
        return path;
    }
    case Shape::Rectangle:
        return fittedText(QStringLiteral("Rectangle"), QRectF(8, 40, 84, 20));
    case Shape::Diamond:
        return fittedText(QStringLiteral("Diamond"), QRectF(20, 41, 60, 18));
    }
    return {};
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
    painter.drawPath(outline(shape));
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
    painter.drawPixmap(0, 0, m_picture);
}

} // namespace Pathlo
