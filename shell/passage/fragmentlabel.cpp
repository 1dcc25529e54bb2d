// SPDX-License-Identifier: GPL-3.0-or-later
#include "passage/fragmentlabel.h"

#include "passage/fragmentcache.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace Tovik {

// m_cache may be null, and it is a QPointer, so it also turns null once the cache object is
// destroyed; in either case paintsFromPicture() is false and the label paints as a plain QLabel.
FragmentLabel::FragmentLabel(const QString &text, FragmentCache *cache, QWidget *parent)
    : QLabel(text, parent), m_cache(cache)
{
    // isPlainText() requires this format, so leaving it as set here is what lets the label paint
    // from a cached picture at all.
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

// Joins, separated by bars, every value that decides the painted pixels, so two labels whose keys
// match can share one cached picture, and changing any of these values makes a new key rather than
// reusing a stale picture.
QString FragmentLabel::lookKey() const
{
    const QPalette &pal = palette();
    // Colours are read from the Active group when enabled and the Disabled group otherwise, so
    // enabling or disabling the label changes the key even if nothing else does.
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

// Reproduces QLabel's own plain-text paint on any painter, so a picture drawn through it looks the
// same as the label painting itself.
void FragmentLabel::drawText(QPainter &painter) const
{
    // As a painter on the label itself starts.
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.setLayoutDirection(layoutDirection());
    QStyleOption option;
    option.initFrom(this);
    // With a fixed left-to-right direction, visualAlignment turns leading or trailing alignment
    // into left or right; isPlainText() has already excluded right-to-left text, so forcing left
    // to right changes nothing visible.
    const int flags = int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) | Qt::TextForceLeftToRight |
                      (wordWrap() ? int(Qt::TextWordWrap) : 0);
    // option.palette comes from initFrom(this), so the style draws with the label's own palette
    // and state.
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text(),
                          foregroundRole());
}

bool FragmentLabel::paintsFromPicture() const
{
    // A label with a zero width or height would give an empty pixmap, so such a label falls back
    // to QLabel's paint.
    return m_cache && isPlainText() && width() > 0 && height() > 0;
}

// The returned pointer points either into the cache or at the caller's uncached; in the second
// case it is valid only while uncached lives.
const QPixmap *FragmentLabel::picture(QPixmap &uncached) const
{
    const QString key = lookKey();
    if (const QPixmap *kept = m_cache->find(key))
        return kept;
    const qreal ratio = devicePixelRatioF();
    // The pixmap is made in device pixels: a 200x60 label at ratio 1.5 gives a 300x90 pixmap, and
    // setting the ratio lets the painter keep working in the label's logical coordinates.
    uncached = QPixmap(size() * ratio);
    uncached.setDevicePixelRatio(ratio);
    // On the label's own background, so that the text is blended with it
    // exactly as when drawn on the screen.
    if (autoFillBackground())
        uncached.fill(palette().color(backgroundRole()));
    else
        uncached.fill(Qt::transparent);
    {
        // The painter lives in its own block so it has ended before the pixmap is offered to the
        // cache.
        QPainter painter(&uncached);
        drawText(painter);
    }
    // When the cache accepts the picture, its own kept copy is returned; when it refuses, the
    // caller's uncached pixmap is returned instead.
    if (m_cache->insert(key, uncached))
        return m_cache->find(key);
    return &uncached;
}

void FragmentLabel::prepare()
{
    if (!paintsFromPicture())
        return;
    QPixmap uncached;
    // The returned pointer and uncached are thrown away; the only lasting effect is the picture
    // left in the cache.
    picture(uncached);
}

bool FragmentLabel::isPrepared() const
{
    // A label that would not paint from a picture is never reported as prepared, whatever the
    // cache holds.
    return paintsFromPicture() && m_cache->find(lookKey());
}

void FragmentLabel::paintEvent(QPaintEvent *event)
{
    if (!paintsFromPicture()) {
        QLabel::paintEvent(event);
        return;
    }
    QPixmap uncached;
    const QPixmap *shown = picture(uncached);
    QPainter painter(this);
    // The picture has the label's full size, so drawing it at the origin covers the whole widget,
    // background included.
    painter.drawPixmap(0, 0, *shown);
}

} // namespace Tovik
