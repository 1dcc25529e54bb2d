// SPDX-License-Identifier: GPL-3.0-or-later
#include "surface/captionlabel.h"

#include "surface/glyphpictures.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace Tovik {

CaptionLabel::CaptionLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

bool CaptionLabel::drawsOneLine() const
{
    // The cases in which QLabel draws its text with one drawItemText call in
    // its contents rectangle: no frame, margin or indent, no selectable text,
    // left to right, enabled; on one line or wrapped at word boundaries.
    return textFormat() == Qt::PlainText && frameWidth() == 0 && margin() == 0 && indent() <= 0 &&
           isEnabled() && !text().isRightToLeft() && layoutDirection() == Qt::LeftToRight &&
           (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) == 0 &&
           pixmap().isNull();
}

void CaptionLabel::paintEvent(QPaintEvent *event)
{
    if (!drawsOneLine()) {
        QLabel::paintEvent(event);
        return;
    }
    QStyleOption option;
    option.initFrom(this);
    const QBrush brush = option.palette.brush(foregroundRole());
    QPainter painter(this);
    painter.setFont(font());
    painter.setLayoutDirection(layoutDirection());
    const int flags = int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) | Qt::TextForceLeftToRight |
                      (wordWrap() ? int(Qt::TextWordWrap) : 0);
    if (brush.style() == Qt::SolidPattern &&
        GlyphPictures::drawText(painter, contentsRect(), flags, text(), brush.color()))
        return;
    painter.setPen(brush.color());
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text(),
                          foregroundRole());
}

} // namespace Tovik
