// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/art.h"

#include <QWidget>

namespace Tovik {

// A picture control: one of the programs' drawn pictures, stretched to the
// control's box. It reports clicks (left button pressed and released over it)
// and the release of any mouse button over it after a press there; a double
// click is one click and one release (see ClickRecognizer).
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(Art::Picture picture, int frame, const QString &accessibleName, QWidget *parent);

Q_SIGNALS:
    void clicked();
    void released(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Art::Picture m_picture;
    int m_frame;
    // A stand-in was painted at this size: the next paint is the picture.
    bool m_standInShown = false;
};

} // namespace Tovik
