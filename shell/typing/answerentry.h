// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QPointer>

class QAbstractButton;

namespace Tovik {

// What happens to the case of characters as they are typed into an answer box.
enum class TypedCase {
    Unchanged,
    Upper,
    Lower,
};

// The typed text in the given case, character by character: every character
// stays one character (a German sharp s stays itself rather than growing into
// "SS"), and characters without case, control characters and characters
// outside the basic plane (emoji) come back unchanged.
QString convertTyped(const QString &typed, TypedCase typedCase);

// The grey box a child types an answer into (`tbEntry`): magenta text,
// centred, no border. Characters are converted to the box's case as they are
// typed; text put in whole (pasted, dropped, set by code) is left as it is.
// The Enter key in the box and a click on its Enter button (`cmdEnter`) both
// submit the answer; the screen judges it.
class AnswerEntry : public QLineEdit
{
    Q_OBJECT
public:
    explicit AnswerEntry(QWidget *parent = nullptr);

    // Far more than any answer asked for. A pasted megabyte is cut to this
    // length; with the default limit of 32767 characters, laying the line out
    // again on every judgement took several frames.
    static constexpr int maxAnswerLength = 500;

    void setTypedCase(TypedCase typedCase) { m_typedCase = typedCase; }
    TypedCase typedCase() const { return m_typedCase; }

    // The button that submits like the Enter key; the box does not own it.
    // A double click on it submits once.
    void setEnterButton(QAbstractButton *button);
    QAbstractButton *enterButton() const;

    // Box and button take answers, or both stop taking them (while the
    // feedback of a right answer runs).
    void setAnswerInputEnabled(bool enabled);

    // A fresh exercise: box and button enabled, the box empty and taking the
    // keyboard.
    void startTyping();

    // After a wrong answer: the box takes the keyboard with its whole text
    // selected, so that the next key typed replaces it.
    void askAgain();

Q_SIGNALS:
    // source is the box for the Enter key, the Enter button for a click.
    void submitted(QWidget *source);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void submitFrom(QWidget *source);

    TypedCase m_typedCase = TypedCase::Unchanged;
    QPointer<QAbstractButton> m_enterButton;
};

} // namespace Tovik
