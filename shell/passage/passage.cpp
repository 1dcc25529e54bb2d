// SPDX-License-Identifier: GPL-3.0-or-later
#include "passage/passage.h"

#include <QSet>

namespace Tovik {

namespace {

// One cut of a word; target is set when the cut was written inside brackets.
struct Piece
{
    QString caption;
    bool target = false;
};

// "c[a]t" -> "c", "a"*, "t"; "you|'re" -> "you", "'re".
QList<Piece> splitWord(const QString &word)
{
    // A '[' inside a target, a ']' outside one and a '|' inside one are kept as ordinary
    // characters.
    QList<Piece> pieces;
    QString current;
    bool inTarget = false;
    const auto flush = [&](bool target) {
        // Empty cuts are dropped, so "a||b" gives just "a" and "b", and "[]" gives nothing.
        if (!current.isEmpty())
            pieces.append({current, target});
        current.clear();
    };
    for (const QChar c : word) {
        if (c == QLatin1Char('[') && !inTarget) {
            flush(false);
            inTarget = true;
        } else if (c == QLatin1Char(']') && inTarget) {
            flush(true);
            inTarget = false;
        } else if (c == QLatin1Char('|') && !inTarget) {
            flush(false);
        } else {
            current.append(c);
        }
    }
    // An unclosed bracket makes the rest of the word a target: "c[at" gives "c" and then "at" as a
    // target.
    flush(inTarget);
    return pieces;
}

} // namespace

// Rebuilds a word by joining the captions of all its fragments in reading order.
QString Passage::wordText(qint16 word) const
{
    QString text;
    for (const Fragment &f : fragments) {
        if (f.word == word)
            text += f.caption;
    }
    return text;
}

Passage buildPassage(const PassageExercise &row, const PassageText &text)
{
    Passage passage;
    passage.level = row.level;
    passage.exercise = row.exercise;
    // The word number runs on across lines, so every word of the passage has its own number.
    qint16 word = 0;
    for (qint16 line = 0; line < PassageText::maxLines; ++line) {
        const PassageLine &l = text.lines.at(line);
        // Lines are read only up to the first one without text; any lines after it are ignored.
        if (!l.text)
            break;
        passage.lineTops.append(l.top);
        const QStringList words = QString::fromUtf8(l.text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &w : words) {
            for (const Piece &piece : splitWord(w))
                passage.fragments.append({0, piece.caption, piece.target, line, word});
            ++word;
        }
    }

    // Targets first: they own the indices of the answer list.
    const std::span<const qint16> answers = row.answerList();
    QSet<qint16> taken;
    QList<bool> numbered(passage.fragments.size(), false);
    size_t nextAnswer = 0;
    for (qsizetype i = 0; i < passage.fragments.size(); ++i) {
        Fragment &f = passage.fragments[i];
        // A target whose answer is missing or already taken by an earlier target is left
        // unnumbered, so the second pass gives it a free index.
        if (!f.target || nextAnswer >= answers.size() || taken.contains(answers[nextAnswer]))
            continue;
        f.index = answers[nextAnswer++];
        taken.insert(f.index);
        numbered[i] = true;
    }
    // Each remaining fragment takes the lowest index from row.first upwards that is not yet taken;
    // with first 10 and answers {11,13}, the fragments c, a*, t, s, o* become 10, 11, 12, 14, 13.
    qint16 free = row.first;
    for (qsizetype i = 0; i < passage.fragments.size(); ++i) {
        if (numbered[i])
            continue;
        while (taken.contains(free))
            ++free;
        passage.fragments[i].index = free;
        taken.insert(free);
    }
    return passage;
}

const PassageExercise *findExercise(std::span<const PassageExercise> rows, qint16 level, qint16 exercise)
{
    for (const PassageExercise &row : rows) {
        if (row.level == level && row.exercise == exercise)
            return &row;
    }
    return nullptr;
}

const PassageText *findText(std::span<const PassageText> texts, qint16 level, qint16 exercise)
{
    for (const PassageText &text : texts) {
        if (text.level == level && text.exercise == exercise)
            return &text;
    }
    return nullptr;
}

ClickJudgement judgeClick(std::span<const qint16> answers, qint16 answer, qint16 counter, bool solved,
                          qint16 index)
{
    if (solved)
        return {ClickVerdict::Ignored, false};
    // Only the next target in reading order counts; one clicked before its
    // turn must be clicked again when its turn comes.
    const bool next = counter >= 0 && size_t(counter) < answers.size() && answers[counter] == index;
    if (!next)
        return {ClickVerdict::Wrong, false};
    // With answers {4,7}, an answer count of 2, counter 1 and index 7, the click is Found and
    // completes the exercise.
    return {ClickVerdict::Found, counter + 1 >= answer};
}

QList<qreal> layoutLine(const QList<qreal> &widths, const QList<bool> &startsWord, qreal left, qreal wordGap,
                        qreal pieceGap)
{
    QList<qreal> lefts;
    lefts.reserve(qsizetype(widths.size()));
    qreal x = left;
    for (qsizetype i = 0; i < widths.size(); ++i) {
        if (i > 0)
            x += (i < startsWord.size() && startsWord[i]) ? wordGap : pieceGap;
        lefts.append(x);
        x += widths[i];
    }
    return lefts;
}

} // namespace Tovik
