// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "typing/caretblink.h"

#include <QLineEdit>

namespace Tovik {

// Prev and Next: a read-only text field used as a button. While it holds the
// keyboard it shows a caret before its text, in the text's colour and blinking
// at the platform's rate, so that a child sees which of the two the Enter key
// will work; a read-only QLineEdit draws no caret of its own. The text never
// changes and nothing in it is ever selected: the screen keeps keys and mouse
// presses away from the field.
class StepField : public QLineEdit
{
    Q_OBJECT
public:
    StepField(const QString &text, QWidget *parent);

    // The caret is drawn now: the field holds the keyboard, takes input, and
    // the blink is in its visible phase.
    bool caretShown() const;
    // Where the caret is drawn, in the field's pixels.
    QRect caretBox() const;
    // Half the platform's cursor flash period; 0 when the caret does not blink.
    int blinkInterval() const;
    // One step of the blinking.
    void caretTick() { m_blink.tick(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The caret shows only while the field holds the keyboard and takes input.
    bool caretWanted() const;

    CaretBlink m_blink;
};

} // namespace Tovik
