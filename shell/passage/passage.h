// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <array>
#include <span>

namespace Tovik {

// One exercise of a passage program: which fragments of its level's array
// make the passage, and which of them are to be clicked, in reading order.
struct PassageExercise
{
    static constexpr int maxAnswers = 12;

    qint16 level = 0;
    qint16 exercise = 0;
    qint16 first = 0; // inclusive fragment range in the level's array
    qint16 last = 0;
    qint16 count = 0; // targets; the used length of answers
    std::array<qint16, maxAnswers> answers{};
    const char *instruction = nullptr; // the second instruction line; null: the designed one stays

    constexpr std::span<const qint16> answerList() const
    {
        return std::span<const qint16>(answers.data(), size_t(count < 0            ? 0
                                                              : count > maxAnswers ? maxAnswers
                                                                                   : count));
    }
};

// The words of one passage, line by line, each line at its top (twips).
// Words are separated by blanks; a target is written in brackets ("c[a]t"),
// and a bar cuts a word where no target does ("you|'re", "[w]heels|.").
struct PassageLine
{
    qint16 top = 0;
    const char *text = nullptr;
};

struct PassageText
{
    static constexpr int maxLines = 6;

    qint16 level = 0;
    qint16 exercise = 0;
    std::array<PassageLine, maxLines> lines{}; // unused lines have no text
};

// How the passages of one level look: their page, their type and spacing.
struct PassageLevel
{
    QRect page;                  // twips; the white page behind every passage of the level
    qreal fontPoints = 36;       // every fragment of the level, bold
    qint16 fragmentHeight = 840; // twips
    qint16 wordGap = 240;        // twips between two words, at every scale
    qint16 pieceGap = 0;         // twips between the pieces of one word
};

// One clickable piece of a passage.
struct Fragment
{
    qint16 index = 0; // in the level's fragment array
    QString caption;
    bool target = false;
    qint16 line = 0; // within the passage, from 0
    qint16 word = 0; // within the passage, from 0
};

// A passage ready to be shown: its fragments in reading order.
struct Passage
{
    qint16 level = 0;
    qint16 exercise = 0;
    QList<qint16> lineTops;
    QList<Fragment> fragments;

    QString wordText(qint16 word) const;
    int wordCount() const { return fragments.isEmpty() ? 0 : fragments.constLast().word + 1; }
};

// Cuts the text into fragments and numbers them: the targets, in reading
// order, take the indices of the answer list; every other fragment takes the
// lowest index of the range not yet taken. A passage whose text does not fit
// its row still gets distinct indices (past the range if need be), so that
// a content check can report the mistake.
Passage buildPassage(const PassageExercise &row, const PassageText &text);

// The row and the text of a position, or null.
const PassageExercise *findExercise(std::span<const PassageExercise> rows, qint16 level, qint16 exercise);
const PassageText *findText(std::span<const PassageText> texts, qint16 level, qint16 exercise);

// What a click on a fragment of the presented passage means.
enum class ClickVerdict {
    Ignored, // the exercise is already complete
    Found,   // the target expected next: it turns red
    Wrong,   // anything else: a non-target, a target found already or one further on
};

struct ClickJudgement
{
    ClickVerdict verdict = ClickVerdict::Ignored;
    bool completes = false; // this click found the last target
};

// counter is the number of targets found so far, answer the target count.
ClickJudgement judgeClick(std::span<const qint16> answers, qint16 answer, qint16 counter, bool solved,
                          qint16 index);

// Left edges (in the same unit as the widths) of the pieces of one line:
// pieces of a word edge to edge (plus pieceGap), words wordGap apart.
// startsWord[i] tells whether piece i begins a new word.
QList<qreal> layoutLine(const QList<qreal> &widths, const QList<bool> &startsWord, qreal left, qreal wordGap,
                        qreal pieceGap);

} // namespace Tovik
