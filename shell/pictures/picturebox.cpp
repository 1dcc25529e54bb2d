// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/picturebox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace Tovik {

PictureBox::PictureBox(Art::Picture picture, int frame, const QString &accessibleName, QWidget *parent)
    : QWidget(parent), m_picture(picture), m_frame(frame)
{
    setAccessibleName(accessibleName);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Art::paint(painter, QRectF(rect()), m_picture, m_frame);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool inside = rect().contains(event->position().toPoint());
    const bool wasClick = m_pressed && event->button() == Qt::LeftButton;
    m_pressed = false;
    event->accept();
    if (!inside)
        return;
    // A receiver may delete this control: check before each further step.
    QPointer<PictureBox> alive(this);
    Q_EMIT released(event->button());
    if (alive && wasClick)
        Q_EMIT clicked();
}

} // namespace Tovik
