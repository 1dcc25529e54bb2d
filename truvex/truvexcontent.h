// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "passage/passage.h"

#include <QRect>
#include <array>

namespace Truvex {

// Levels 1 to 3 (level 0..2) are clicked, levels 4 and 5 typed.
inline constexpr qint16 clickLevels = 3;
inline bool isTypingLevel(qint16 level)
{
    return level >= clickLevels;
}

// The 15 click exercises: where each passage lies in its level's fragment
// array and its real words in reading order.
std::span<const Tovik::PassageExercise> clickExercises();
// Their passages, line by line: real words in brackets, misspellings and
// made-up words bare, the closing punctuation cut off with a bar.
std::span<const Tovik::PassageText> clickPassages();
// Page and type of each click level.
std::span<const Tovik::PassageLevel> clickLevelDesigns();

// The correct sentence of a click exercise, shown once it is solved; empty
// for a position that is not a click exercise.
QString correctSentence(qint16 level, qint16 exercise);

// Size of each click level's fragment array (lblLevel0 .. lblLevel2).
inline constexpr std::array<qint16, 3> fragmentsPerLevel{76, 70, 93};

// One typing exercise: the mixed sentence of label lblLevel3(exercise) or
// lblLevel4(exercise) and the sentence to be typed.
struct SentenceExercise
{
    qint16 level = 0;
    qint16 exercise = 0;
    QRect box;                   // twips: left, top and width; the height follows the text
    const char *mixed = nullptr; // the label's caption, blanks and all
    const char *target = nullptr;
};

std::span<const SentenceExercise> sentenceExercises();
const SentenceExercise *findSentence(qint16 level, qint16 exercise);

// The white page behind a sentence label.
inline constexpr QRect sentencePage{2880, 1560, 7935, 3375};

} // namespace Truvex
