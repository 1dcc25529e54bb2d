// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/picturebox.h"

#include "input/clickrecognizer.h"

#include <QPainter>
#include <QTimer>

namespace Tovik {

PictureBox::PictureBox(Art::Picture picture, int frame, const QString &accessibleName, QWidget *parent)
    : QWidget(parent), m_picture(picture), m_frame(frame)
{
    setAccessibleName(accessibleName);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    auto *clicks = new ClickRecognizer(this);
    clicks->watch(this);
    connect(clicks, &ClickRecognizer::mouseUp, this,
            [this](QWidget *, Qt::MouseButton button) { Q_EMIT released(button); });
    connect(clicks, &ClickRecognizer::clicked, this, [this](QWidget *) { Q_EMIT clicked(); });
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Resized on screen, the box may show its picture at the old size
    // stretched for a frame, and the picture itself once it is kept.
    const bool mayStandIn = isVisible() && !m_standInShown;
    if (Art::paint(painter, QRectF(rect()), m_picture, m_frame,
                   mayStandIn ? Art::Drawing::StandInAllowed : Art::Drawing::Exact))
        return;
    m_standInShown = true;
    QTimer::singleShot(Art::keepDelayMs, this, [this] { update(); });
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_standInShown = false;
}

} // namespace Tovik
