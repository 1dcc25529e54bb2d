// SPDX-License-Identifier: GPL-3.0-or-later
#include "surface/designsurface.h"

#include "surface/fonts.h"

#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

namespace Tovik {

DesignSurface::DesignSurface(QWidget *parent) : QWidget(parent)
{
    ensureFonts();
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, screenBlue);
    setPalette(pal);
    setFont(arialBold(12));
    updateScale();
}

void DesignSurface::place(QWidget *control, const QRect &twips, qreal fontPoints, Sizing sizing)
{
    Q_ASSERT(control && control->parentWidget() == this);
    const auto found = m_index.constFind(control);
    if (found != m_index.constEnd()) {
        Placement &p = m_placements[*found];
        p.twips = twips;
        p.fontPoints = fontPoints;
        p.sizing = sizing;
        if (m_laidOut)
            apply(p);
        return;
    }
    m_index.insert(control, m_placements.size());
    m_placements.append({control, twips, fontPoints, sizing});
    // Before the surface has its size, laying out would only be done again.
    if (m_laidOut) {
        apply(m_placements.last());
        return;
    }
    // A box for now, so that showing the control before the first layout
    // does not have Qt size it to its hint in the unscaled font (measuring
    // text in a font the screen never draws with).
    control->setGeometry(toPixels(twips));
}

QRect DesignSurface::designBox(const QWidget *control) const
{
    const auto found = m_index.constFind(control);
    return found == m_index.constEnd() ? QRect() : m_placements.at(*found).twips;
}

void DesignSurface::setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    const auto found = m_index.constFind(label);
    if (m_laidOut && found != m_index.constEnd())
        apply(m_placements[*found]);
}

QRect DesignSurface::toPixels(const QRectF &twips) const
{
    // Round the edges, not the size, so that neighbouring boxes stay neighbours.
    const int left = qRound(m_origin.x() + twips.left() * m_scale);
    const int top = qRound(m_origin.y() + twips.top() * m_scale);
    const int right = qRound(m_origin.x() + (twips.left() + twips.width()) * m_scale);
    const int bottom = qRound(m_origin.y() + (twips.top() + twips.height()) * m_scale);
    return QRect(QPoint(left, top), QSize(qMax(0, right - left), qMax(0, bottom - top)));
}

QFont DesignSurface::scaledFont(qreal points) const
{
    return arialBold(pixelsForPoints(points), logicalDpiY());
}

void DesignSurface::relayout()
{
    m_laidOut = true;
    updateScale();
    for (Placement &p : m_placements)
        apply(p);
}

void DesignSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void DesignSurface::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_laidOut)
        relayout();
}

void DesignSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
}

bool DesignSurface::event(QEvent *event)
{
    // A label whose text changed asks its parent for a new layout.
    if (event->type() == QEvent::LayoutRequest && m_laidOut) {
        for (Placement &p : m_placements) {
            if (p.sizing != Sizing::Box)
                apply(p);
        }
    }
    return QWidget::event(event);
}

void DesignSurface::apply(Placement &p)
{
    QWidget *control = p.control;
    if (!control)
        return;
    if (p.fontPoints > 0) {
        QFont font = control->font();
        const QFont scaled = scaledFont(p.fontPoints);
        font.setPointSizeF(scaled.pointSizeF());
        // An unchanged font must not be set again: setting it asks for a new
        // layout, which would come straight back here.
        if (font != control->font())
            control->setFont(font);
    }
    const QRect box = toPixels(p.twips);
    if (p.sizing == Sizing::Box) {
        control->setGeometry(box);
        return;
    }
    if (p.sizing == Sizing::Wrap) {
        const int height = control->hasHeightForWidth() ? control->heightForWidth(box.width())
                                                        : control->sizeHint().height();
        control->setGeometry(QRect(box.topLeft(), QSize(box.width(), qMax(1, height))));
        return;
    }
    const QSize hint = control->sizeHint().expandedTo(QSize(1, 1));
    if (p.sizing == Sizing::Fit)
        control->setGeometry(QRect(box.topLeft(), hint));
    else
        control->setGeometry(QRect(QPoint(box.center().x() - hint.width() / 2, box.top()), hint));
}

void DesignSurface::updateScale()
{
    const qreal w = qMax(1, width());
    const qreal h = qMax(1, height());
    m_scale = qMin(w / designWidth, h / designHeight);
    m_origin = QPointF((w - designWidth * m_scale) / 2.0, (h - designHeight * m_scale) / 2.0);
}

} // namespace Tovik
