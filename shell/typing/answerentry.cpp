// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/answerentry.h"

#include "input/clickrecognizer.h"
#include "typing/answerlook.h"

#include <QAbstractButton>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace Tovik {

// Unchanged hands the text back untouched, without walking it.
QString convertTyped(const QString &typed, TypedCase typedCase)
{
    if (typedCase == TypedCase::Unchanged)
        return typed;
    QString result;
    result.reserve(typed.size());
    for (qsizetype i = 0; i < typed.size(); ++i) {
        // One UTF-16 unit at a time, joined with the next when the two form a pair.
        char32_t code = typed.at(i).unicode();
        // A surrogate pair is one character; a lone surrogate is kept as it is.
        if (QChar::isHighSurrogate(code) && i + 1 < typed.size() && typed.at(i + 1).isLowSurrogate()) {
            // A high and a low surrogate become one code point above U+FFFF, and the low one is
            // skipped.
            code = QChar::surrogateToUcs4(typed.at(i), typed.at(i + 1));
            ++i;
        }
        // The simple case mappings map one character to exactly one.
        code = typedCase == TypedCase::Upper ? QChar::toUpper(code) : QChar::toLower(code);
        // fromUcs4 gives one or two units again, so the case mapping never alters how many
        // characters there are.
        result.append(QChar::fromUcs4(code));
    }
    return result;
}

AnswerEntry::AnswerEntry(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setMaxLength(maxAnswerLength);
    setAccessibleName(QStringLiteral("Answer"));
    // The grey and magenta are set for every colour group, so they hold while the box is disabled.
    AnswerLook::apply(this);
}

void AnswerEntry::setEnterButton(QAbstractButton *button)
{
    // Only the old button's connections to this box are dropped, so its clicks stop submitting.
    if (m_enterButton)
        disconnect(m_enterButton, nullptr, this, nullptr);
    m_enterButton = button;
    // A double click on Enter submits once.
    ClickRecognizer::guardButton(button);
    if (button)
        connect(button, &QAbstractButton::clicked, this, [this] {
            if (m_enterButton && m_enterButton->isEnabled())
                submitFrom(m_enterButton);
        });
}

QAbstractButton *AnswerEntry::enterButton() const
{
    return m_enterButton;
}

void AnswerEntry::setAnswerInputEnabled(bool enabled)
{
    setEnabled(enabled);
    if (m_enterButton)
        m_enterButton->setEnabled(enabled);
}

void AnswerEntry::startTyping()
{
    // Enabled before focusing: Qt gives no focus to a disabled widget.
    setAnswerInputEnabled(true);
    clear();
    setFocus(Qt::OtherFocusReason);
}

void AnswerEntry::askAgain()
{
    setFocus(Qt::OtherFocusReason);
    // Selecting everything makes the next typed key replace the wrong answer.
    setSelection(0, int(text().size()));
}

void AnswerEntry::submitFrom(QWidget *source)
{
    // The box holds the answer: while it is stopped nothing is submitted.
    if (isEnabled())
        Q_EMIT submitted(source);
}

void AnswerEntry::keyPressEvent(QKeyEvent *event)
{
    // Both the main Return key and the keypad Enter submit; the event is accepted so that it goes
    // no further up to the parent widgets.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        submitFrom(this);
        return;
    }
    const QString text = event->text();
    const QString converted = convertTyped(text, m_typedCase);
    // Keys whose text the conversion leaves alone, including keys with no text at all such as
    // arrows or Backspace, take the ordinary path.
    if (converted == text) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A copy of the key event that differs only in its text, so QLineEdit inserts the converted
    // characters; the copy's acceptance is passed back to the real event.
    QKeyEvent typed(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                    event->nativeVirtualKey(), event->nativeModifiers(), converted, event->isAutoRepeat(),
                    quint16(event->count()), event->device());
    QLineEdit::keyPressEvent(&typed);
    event->setAccepted(typed.isAccepted());
}

void AnswerEntry::inputMethodEvent(QInputMethodEvent *event)
{
    // Composed characters (dead keys, input methods) are typed too.
    const QString commit = event->commitString();
    // Only the committed text is converted; the preedit text still being composed is shown as it
    // is.
    const QString converted = convertTyped(commit, m_typedCase);
    if (converted == commit) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Rebuilt with the same preedit text, attributes and replacement range, so the input method's
    // edit lands in the same place.
    QInputMethodEvent typed(event->preeditString(), event->attributes());
    typed.setCommitString(converted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&typed);
    event->setAccepted(typed.isAccepted());
}

} // namespace Tovik
