// SPDX-License-Identifier: GPL-3.0-or-later
#include "passage/mirroredlabel.h"

#include <QPainter>

namespace Tovik {

MirroredLabel::MirroredLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

void MirroredLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // This paintEvent replaces QLabel's entirely, so the Window fill that autoFillBackground asks
    // for is done here by hand.
    if (autoFillBackground())
        painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));

    // Each character is flipped about its own middle, so a mirrored word keeps
    // its reading order and every glyph stays where the unflipped one stands.
    const QFontMetricsF metrics(font());
    const QRectF area = contentsRect();
    const QString shown = text();
    qreal x = area.left();
    // Places the text by its unflipped width: in a 100-wide area with text 60 wide, centring
    // starts it at 20 and right alignment at 40; without either flag it starts at the left edge.
    if (alignment() & Qt::AlignHCenter)
        x += (area.width() - metrics.horizontalAdvance(shown)) / 2.0;
    else if (alignment() & Qt::AlignRight)
        x += area.width() - metrics.horizontalAdvance(shown);
    // Centres one line's height vertically in the area, then moves down by the ascent to reach the
    // baseline.
    const qreal baseline = area.top() + (area.height() - metrics.height()) / 2.0 + metrics.ascent();
    for (qsizetype i = 0; i < shown.size();) {
        // A surrogate pair is drawn as one character so it is not split into two halves; a lone
        // high surrogate at the end of the text is taken alone.
        const qsizetype length = shown.at(i).isHighSurrogate() && i + 1 < shown.size() ? 2 : 1;
        const QString glyph = shown.mid(i, length);
        const qreal advance = metrics.horizontalAdvance(glyph);
        painter.save();
        // The origin is moved to the character's centre before scaling by -1, so the flip happens
        // about that centre; drawing at -advance/2 then fills the same span the unflipped
        // character would.
        painter.translate(x + advance / 2.0, 0);
        painter.scale(-1, 1);
        painter.drawText(QPointF(-advance / 2.0, baseline), glyph);
        painter.restore();
        x += advance;
        i += length;
    }
}

} // namespace Tovik
