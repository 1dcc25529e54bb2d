// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPushButton>

namespace Tovik {

// A grey push button of the screens (Start, Quit, Enter). While it holds the
// keyboard a thick yellow frame runs round it inside its edge, so that a
// child sees what the Enter key and Space will press, as the yellow caret
// shows it for Prev and Next; the style's own focus frame is a thin line
// that vanishes on the blue screen.
class ScreenButton : public QPushButton
{
    Q_OBJECT
public:
    ScreenButton(const QString &text, QWidget *parent);

    static constexpr QColor focusColour{255, 255, 0};

    // The frame is drawn now: the button holds the keyboard and takes clicks.
    bool focusMarkShown() const;
    // Its width in the button's pixels.
    int focusMarkWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Tovik
