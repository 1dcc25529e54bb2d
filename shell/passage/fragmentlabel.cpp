// SPDX-License-Identifier: GPL-3.0-or-later
#include "passage/fragmentlabel.h"

#include "passage/fragmentcache.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace Tovik {

FragmentLabel::FragmentLabel(const QString &text, FragmentCache *cache, QWidget *parent)
    : QLabel(text, parent), m_cache(cache)
{
    setTextFormat(Qt::PlainText);
}

bool FragmentLabel::isPlainText() const
{
    // The cases in which QLabel draws its text with one drawItemText call in
    // its contents rectangle: no frame, margin or indent, no word wrap, no
    // selectable text, left to right.
    return textFormat() == Qt::PlainText && !wordWrap() && frameWidth() == 0 && margin() == 0 &&
           indent() <= 0 && !text().isRightToLeft() && layoutDirection() == Qt::LeftToRight &&
           (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) == 0 &&
           pixmap().isNull();
}

QString FragmentLabel::lookKey() const
{
    const QPalette &pal = palette();
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QRect area = contentsRect();
    return QStringLiteral("%1|%2|%3|%4x%5@%6|%7,%8,%9,%10|%11|%12|%13|%14|%15")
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
        .arg(autoFillBackground() ? 1 : 0);
}

void FragmentLabel::drawText(QPainter &painter) const
{
    // As a painter on the label itself starts.
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.setLayoutDirection(layoutDirection());
    QStyleOption option;
    option.initFrom(this);
    const int flags = int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) | Qt::TextForceLeftToRight;
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text(),
                          foregroundRole());
}

void FragmentLabel::paintEvent(QPaintEvent *event)
{
    if (!m_cache || !isPlainText() || width() <= 0 || height() <= 0) {
        QLabel::paintEvent(event);
        return;
    }
    const QString key = lookKey();
    const QPixmap *picture = m_cache->find(key);
    if (!picture) {
        const qreal ratio = devicePixelRatioF();
        QPixmap rendered(size() * ratio);
        rendered.setDevicePixelRatio(ratio);
        // On the label's own background, so that the text is blended with it
        // exactly as when drawn on the screen.
        if (autoFillBackground())
            rendered.fill(palette().color(backgroundRole()));
        else
            rendered.fill(Qt::transparent);
        {
            QPainter painter(&rendered);
            drawText(painter);
        }
        if (!m_cache->insert(key, rendered)) {
            QPainter painter(this);
            painter.drawPixmap(0, 0, rendered);
            return;
        }
        picture = m_cache->find(key);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, *picture);
}

} // namespace Tovik
