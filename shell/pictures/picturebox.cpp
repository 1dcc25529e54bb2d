// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/picturebox.h"

#include "input/clickrecognizer.h"

#include <QPainter>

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
    Art::paint(painter, QRectF(rect()), m_picture, m_frame);
}

} // namespace Tovik
