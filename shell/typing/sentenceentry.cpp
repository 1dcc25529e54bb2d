// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/sentenceentry.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

namespace Tovik {

SentenceEntry::SentenceEntry(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setAccessibleName(QStringLiteral("Answer"));
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDefaultTextOption(option);
    // The box looks the same while the feedback of a right answer runs: the
    // accepted answer stays readable.
    QPalette pal = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, background);
        pal.setColor(group, QPalette::Window, background);
        pal.setColor(group, QPalette::Text, textColour);
    }
    setPalette(pal);
}

QString SentenceEntry::text() const
{
    QString raw = document()->toRawText();
    // Return starts a paragraph, Shift+Return a line within it: both are a line break.
    for (QChar &c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    return raw;
}

int SentenceEntry::length() const
{
    return qMax(0, document()->characterCount() - 1);
}

void SentenceEntry::startTyping()
{
    setEnabled(true);
    clear();
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void SentenceEntry::askAgain()
{
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

int SentenceEntry::selectionStart() const
{
    const QTextCursor cursor = textCursor();
    return cursor.hasSelection() ? cursor.selectionStart() : -1;
}

QString SentenceEntry::selectedText() const
{
    // QTextCursor gives line breaks as paragraph separators.
    QString selected = textCursor().selectedText();
    for (QChar &c : selected) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    return selected;
}

void SentenceEntry::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    QTextCursor cursor = textCursor();
    const int kept = length() - int(cursor.selectionEnd() - cursor.selectionStart());
    const int room = maxAnswerLength - kept;
    if (room <= 0)
        return;
    // Only as much as fits is looked at; a line break from another system
    // ("\r\n", "\r") is one character in the box.
    QString text = source->text().left(qsizetype(room) * 2);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.size() > room) {
        text.truncate(room);
        // Never half an emoji.
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
    cutToLimit();
}

void SentenceEntry::keyPressEvent(QKeyEvent *event)
{
    QTextEdit::keyPressEvent(event);
    cutToLimit();
}

void SentenceEntry::inputMethodEvent(QInputMethodEvent *event)
{
    QTextEdit::inputMethodEvent(event);
    cutToLimit();
}

void SentenceEntry::cutToLimit()
{
    if (length() <= maxAnswerLength)
        return;
    // What was typed last stands before the caret.
    QTextCursor cursor = textCursor();
    while (length() > maxAnswerLength && cursor.position() > 0)
        cursor.deletePreviousChar();
    while (length() > maxAnswerLength)
        cursor.deleteChar();
    setTextCursor(cursor);
}

} // namespace Tovik
