// SPDX-License-Identifier: GPL-3.0-or-later
#include "surface/fragmentlabel.h"

#include "surface/fragmentcache.h"
#include "surface/glyphpictures.h"

#include <QGlyphRun>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

namespace Tovik {

FragmentLabel::FragmentLabel(const QString &text, FragmentCache *cache, QWidget *parent)
    : QLabel(text, parent), m_cache(cache)
{
    setTextFormat(Qt::PlainText);
}

bool FragmentLabel::isPlainText() const
{
    // The cases in which QLabel draws its text with one drawItemText call in
    // its contents rectangle: no frame, margin or indent, no selectable text,
    // left to right; wrapped at word boundaries or not.
    return textFormat() == Qt::PlainText && frameWidth() == 0 && margin() == 0 && indent() <= 0 &&
           !text().isRightToLeft() && layoutDirection() == Qt::LeftToRight &&
           (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) == 0 &&
           pixmap().isNull();
}

QString FragmentLabel::lookKey() const
{
    const QPalette &pal = palette();
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QRect area = contentsRect();
    return QStringLiteral("%1|%2|%3|%4x%5@%6|%7,%8,%9,%10|%11|%12|%13|%14|%15|%16")
        .arg(font().key(), text())
        .arg(int(font().hintingPreference()))
        .arg(width())
        .arg(height())
        .arg(devicePixelRatioF())
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height())
        .arg(int(alignment()))
        .arg(pal.color(group, foregroundRole()).rgba())
        .arg(pal.color(group, backgroundRole()).rgba())
        .arg(isEnabled() ? 1 : 0)
        .arg(autoFillBackground() ? 1 : 0)
        .arg(wordWrap() ? 1 : 0);
}

void FragmentLabel::drawText(QPainter &painter) const
{
    // As a painter on the label itself starts.
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.setLayoutDirection(layoutDirection());
    QStyleOption option;
    option.initFrom(this);
    const int flags = int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) | Qt::TextForceLeftToRight |
                      (wordWrap() ? int(Qt::TextWordWrap) : 0);
    if (drawFromGlyphPictures(painter, contentsRect(), flags, option.palette.brush(foregroundRole())))
        return;
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text(),
                          foregroundRole());
}

bool FragmentLabel::drawFromGlyphPictures(QPainter &painter, const QRect &area, int flags,
                                          const QBrush &brush) const
{
    const QString shown = text();
    if (shown.isEmpty() || !isEnabled() || brush.style() != Qt::SolidPattern || (flags & Qt::TextWordWrap) ||
        (flags & (Qt::AlignRight | Qt::AlignJustify)) || shown.contains(QLatin1Char('\n')) ||
        shown.contains(QLatin1Char('\r')) || shown.contains(QLatin1Char('\t')) ||
        shown.contains(QChar::LineSeparator) || shown.contains(QChar::ParagraphSeparator))
        return false;
    // The one line as QPainter::drawText() lays it out: unwrapped, its
    // height the line's ascent and descent, placed by the alignment.
    QTextLayout layout(shown, painter.font(), painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
    }
    const bool oneLine = line.isValid() && !layout.createLine().isValid();
    layout.endLayout();
    if (!oneLine)
        return false;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun &run : runs) {
        if (!GlyphPictures::takesPictures(painter, run))
            return false;
    }
    const qreal height = line.ascent() + line.descent();
    qreal top = 0;
    if (flags & Qt::AlignBottom)
        top = area.height() - height;
    else if (flags & Qt::AlignVCenter)
        top = (area.height() - height) / 2;
    const qreal left = (flags & Qt::AlignHCenter) ? (area.width() - line.horizontalAdvance()) / 2 : 0;
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    GlyphPictures &pictures = GlyphPictures::shared();
    for (const QGlyphRun &run : runs)
        pictures.draw(painter, QPointF(area.x() + left, area.y() + top), run, brush.color());
    painter.restore();
    return true;
}

bool FragmentLabel::paintsFromPicture() const
{
    return m_cache && isPlainText() && width() > 0 && height() > 0;
}

void FragmentLabel::prepare()
{
    if (!paintsFromPicture())
        return;
    const QString key = lookKey();
    if (m_cache->find(key))
        return;
    const qreal ratio = devicePixelRatioF();
    QPixmap picture(size() * ratio);
    picture.setDevicePixelRatio(ratio);
    // On the label's own background, so that the text is blended with it
    // exactly as when drawn on the screen.
    if (autoFillBackground())
        picture.fill(palette().color(backgroundRole()));
    else
        picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        drawText(painter);
    }
    // A picture too large to keep is dropped: the label then goes on
    // drawing its text itself.
    m_cache->insert(key, picture);
}

bool FragmentLabel::isPrepared() const
{
    return paintsFromPicture() && m_cache->find(lookKey());
}

void FragmentLabel::paintEvent(QPaintEvent *event)
{
    if (!isPlainText()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (paintsFromPicture()) {
        if (const QPixmap *kept = m_cache->find(lookKey())) {
            painter.drawPixmap(0, 0, *kept);
            return;
        }
    }
    // No picture of this look (or none kept at all): the background is
    // painted already, as for any label, and the text goes on it directly.
    drawText(painter);
}

} // namespace Tovik
