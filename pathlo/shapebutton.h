// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pathlocontent.h"

#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

class QPainter;

namespace Pathlo {

// The shape buttons' pictures are drawn on a canvas of 100 x 100 units.
inline constexpr QSizeF shapeCanvas(100, 100);
inline constexpr QColor shapeGray(150, 150, 150);

// A shape's outline on the canvas, and its name's: one size for every name,
// each within its shape.
QPainterPath shapeOutline(Shape shape);
QPainterPath shapeNameOutline(Shape shape);

// Paints a shape button stretched into target: the shape in gray, its name
// in black across it (the triangle's over two lines), on a clear ground.
void paintShapeButton(QPainter &painter, const QRectF &target, Shape shape);

// A shape button (`imgBCircle`, ...): clicked is sent for a left press and
// release over the button, once for a double click.
class ShapeButton : public QWidget
{
    Q_OBJECT
public:
    explicit ShapeButton(Shape shape, QWidget *parent = nullptr);
    Shape shape() const { return m_shape; }

    // How strongly a button shows while it takes no answer.
    static constexpr qreal disabledOpacity = 0.45;

Q_SIGNALS:
    void clicked(Pathlo::Shape shape);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shape m_shape;
    // The picture at the button's current size: it is repainted whenever the
    // button is enabled or disabled, and drawing the name's outline anew each
    // time cost more than the rest of a right answer.
    QPixmap m_picture;
};

} // namespace Pathlo
