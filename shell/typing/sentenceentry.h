// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "typing/caretblink.h"

#include <QColor>
#include <QTextEdit>

namespace Tovik {

// The grey box a child types a whole sentence into (`tbEntry` of the
// sentence exercises): magenta text, centred, wrapped over several lines, no
// border. Unlike AnswerEntry it has no keys of its own: Return types a line
// break, nothing changes case, and the answer is handed in by a button the
// screen owns. Tab moves on to the next control, as in every other box of
// the screen.
class SentenceEntry : public QTextEdit
{
    Q_OBJECT
public:
    explicit SentenceEntry(QWidget *parent = nullptr);

    // The same limit as the one-line box: far more than any sentence asked
    // for. A pasted megabyte is cut to this many characters before it reaches
    // the box, so that it is laid out and judged at once.
    static constexpr int maxAnswerLength = 500;

    // The text as typed: line breaks as '\n', nothing else changed (unlike
    // toPlainText(), which also turns no-break spaces into blanks).
    QString text() const;
    // Characters in the box (a line break is one).
    int length() const;

    // A fresh exercise: enabled, empty, taking the keyboard.
    void startTyping();
    // After a wrong answer: the box takes the keyboard with its whole text
    // selected, so that the next key typed replaces it.
    void askAgain();

    // The room between the box's edges and its text, in pixels.
    int innerMargin() const;
    // The face of the box's scroll bar: the grey of the screens' buttons.
    static constexpr QColor scrollBarFace{192, 192, 192};

    int selectionStart() const;
    QString selectedText() const;

    // The caret: where it stands (viewport coordinates) and whether it shows
    // at this moment of its blinking.
    QRectF caretRect() const;
    bool caretShown() const { return m_caret.isOn(); }
    QTimer *caretTimer() { return m_caret.timer(); }
    // One step of the blinking.
    void caretTick() { m_caret.tick(); }

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateMargin();
    // What typing or an input method put beyond the limit goes again.
    void cutToLimit();
    // The caret shows only while the box takes typing.
    bool caretWanted() const;
    // Paints the caret again where it stands, and away from where it stood.
    void updateCaret();

    CaretBlink m_caret;
    QRect m_caretPainted;
};

} // namespace Tovik
