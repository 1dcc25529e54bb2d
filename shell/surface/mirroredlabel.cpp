// SPDX-License-Identifier: GPL-3.0-or-later
#include "surface/mirroredlabel.h"

#include <QPainter>

namespace Tovik {

void drawMirroredText(QPainter &painter, const QRectF &area, Qt::Alignment alignment, const QString &text)
{
    const QFontMetricsF metrics(painter.font());
    qreal x = area.left();
    if (alignment & Qt::AlignHCenter)
        x += (area.width() - metrics.horizontalAdvance(text)) / 2.0;
    else if (alignment & Qt::AlignRight)
        x += area.width() - metrics.horizontalAdvance(text);
    // The line height (ascent plus descent) is centred in the area and the baseline set one ascent
    // below its top; for an area from 0 to 40 and a height of 20 with an ascent of 16, the
    // baseline falls at 10 + 16 = 26.
    const qreal baseline = area.top() + (area.height() - metrics.height()) / 2.0 + metrics.ascent();
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken as one character, so a character beyond the basic plane is
        // flipped whole; a high surrogate at the very end is taken alone.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString glyph = text.mid(i, length);
        const qreal advance = metrics.horizontalAdvance(glyph);
        painter.save();
        // Flipping about the glyph's middle keeps it in its own cell: with x = 10 and an advance
        // of 8, the origin moves to 14, the glyph is drawn from -4, and it is mirrored onto 10 to
        // 18.
        painter.translate(x + advance / 2.0, 0);
        painter.scale(-1, 1);
        painter.drawText(QPointF(-advance / 2.0, baseline), glyph);
        painter.restore();
        x += advance;
        i += length;
    }
}

MirroredLabel::MirroredLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

void MirroredLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (autoFillBackground())
        painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    drawMirroredText(painter, contentsRect(), alignment(), text());
}

} // namespace Tovik
