// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace Tovik {

// Draws text whose characters face the wrong way, in the painter's font and
// pen: each glyph flipped left to right about its own middle, so that a
// mirrored word keeps its reading order and every glyph stands where the
// unflipped one would, in a box as wide as the unflipped text. Aligned in
// area left, centred or right, and centred from top to bottom.
void drawMirroredText(QPainter &painter, const QRectF &area, Qt::Alignment alignment, const QString &text);

// A label whose characters face the wrong way, at the same size and weight
// as the text beside them.
class MirroredLabel : public QLabel
{
    Q_OBJECT
public:
    explicit MirroredLabel(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Tovik
