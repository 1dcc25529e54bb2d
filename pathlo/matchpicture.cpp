// SPDX-License-Identifier: GPL-3.0-or-later
#include "matchpicture.h"

#include "pictures/artkit.h"

#include <QPaintEvent>
#include <QPainter>

namespace Pathlo {

namespace {

// The eight glyphs are the same on every picture; their outlines are made once.
const QPainterPath &glyphs()
{
    // The function-local static is built on the first call and reused by every later picture.
    static const QPainterPath all = [] {
        QPainterPath path;
        for (int i = 0; i < 4; ++i) {
            const QPainterPath letter =
                Tovik::Art::Kit::letter(QString(QChar(u'A' + i)), letterCentre(i), glyphCapHeight);
            // Filled as each glyph's own outline is.
            path.setFillRule(letter.fillRule());
            path.addPath(letter);
            // Number i + 1 stands on the same lane as letter i, at the right edge.
            path.addPath(
                Tovik::Art::Kit::letter(QString::number(i + 1), numberCentre(i + 1), glyphCapHeight));
        }
        return path;
    }();
    return all;
}

} // namespace

QPointF letterCentre(int letter)
{
    return {letterCentreX, laneY(letter)};
}

QPointF numberCentre(int number)
{
    return {numberCentreX, laneY(number - 1)};
}

void paintMatchPicture(QPainter &painter, const QRectF &target, const MatchDrawing &drawing)
{
    // An empty target would make the scale below zero, so nothing is painted.
    if (target.isEmpty())
        return;
    // save and restore keep the caller's painter state, so the translate and scale affect only
    // this picture.
    painter.save();
    painter.fillRect(target, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    // x and y scale separately: a 648 x 346 target scales x by 2 and y by 1, so the picture
    // stretches instead of keeping its aspect.
    painter.scale(target.width() / matchCanvas.width(), target.height() / matchCanvas.height());

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The glyph outlines are filled with no pen, so they paint as solid type.
    painter.drawPath(glyphs());

    painter.setBrush(Qt::NoBrush);
    for (const MatchLine &line : drawing.lines) {
        // The pen width is in canvas units, so it scales along with the picture.
        QPen pen(line.colour, drawing.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawPath(line.path());
    }
    painter.restore();
}

MatchPicture::MatchPicture(qint16 level, qint16 exercise, QWidget *parent)
    : QWidget(parent), m_drawing(matchDrawing(level, exercise))
{
    setObjectName(QStringLiteral("imgEx%1(%2)").arg(level).arg(exercise));
    setAccessibleName(QStringLiteral("Letters A to D joined by lines to the numbers 1 to 4"));
    // The picture fills its whole rect with white, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MatchPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintMatchPicture(painter, QRectF(rect()), m_drawing);
}

} // namespace Pathlo
