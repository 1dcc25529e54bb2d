// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QWidget>

#include <optional>

class QPainter;

namespace Gapwise {

inline constexpr QColor ruleColour{255, 36, 85};
inline constexpr qreal ruleThickness = 5; // in the picture's own pixels

// The picture's own size in pixels, and the box on the design surface (twips)
// it is stretched into; all pictures of a level share both.
QSize pictureSize(qint16 level);
QRect pictureBox(qint16 level);

// One item drawn on a picture, in the picture's own pixels: its cell in the
// upper half (the lower half has it lowerOffset further down, unless it is
// left out there) and where its text starts on the baseline.
struct PictureCell
{
    QString text;
    QRectF cell;
    QPointF origin;
    bool missing = false;
};

// Where everything of one exercise picture goes. Characters are set with equal
// gaps between their drawn shapes, each row centred, each cell as wide as its
// character's shape; a passage is set in lines of words.
struct PictureLayout
{
    QSizeF size;
    QFont font;
    QList<PictureCell> cells;
    qreal lowerOffset = 0;
    QRectF rule;
};

PictureLayout pictureLayout(qint16 level, qint16 exercise);

// Paints the picture stretched into target: white ground, the complete set
// above, the rule across the middle, below it the set with the left-out
// items as blank space. The rule is set on whole device pixels so that it
// stays sharp at any scale.
void paintPicture(QPainter &painter, const QRectF &target, const PictureLayout &layout);

// The picture control of one exercise, `imgEx<level>(<exercise>)`.
class GapPicture : public QWidget
{
    Q_OBJECT
public:
    GapPicture(qint16 level, qint16 exercise, QWidget *parent = nullptr);

    // Laid out when first needed: a screen holds 25 pictures and shows one.
    const PictureLayout &layout() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint16 m_level;
    qint16 m_exercise;
    mutable std::optional<PictureLayout> m_layout;
};

} // namespace Gapwise
