// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "matchgeometry.h"

#include <QWidget>

class QPainter;

namespace Pathlo {

// Paints a letter-number picture stretched into target: white ground, A to D
// in large bold black type down the left edge, 1 to 4 down the right edge,
// and the four lines. Everything is drawn as outlines, so the picture stays
// sharp at any size.
void paintMatchPicture(QPainter &painter, const QRectF &target, const MatchDrawing &drawing);

// Where, on the canvas, the letter (0..3) and the number (1..4) stand.
QPointF letterCentre(int letter);
QPointF numberCentre(int number);

// The picture control of one matching exercise, `imgEx<level>(<exercise>)`.
class MatchPicture : public QWidget
{
    Q_OBJECT
public:
    MatchPicture(qint16 level, qint16 exercise, QWidget *parent = nullptr);

    const MatchDrawing &drawing() const { return m_drawing; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MatchDrawing m_drawing;
};

} // namespace Pathlo
