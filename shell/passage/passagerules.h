// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "passage/passage.h"

#include <QRectF>
#include <QStringList>

#include <limits>

namespace Tovik {

// The content rules of a passage program, and the layout rules its screen
// must keep. Every check returns what is wrong, one line per fault; an empty
// list means the content keeps the rules.
struct PassageRules
{
    // The letter (either case) or letter group every occurrence of which is a
    // target, and nothing else is. Empty where targets are not a matter of
    // spelling (mirrored characters, real words).
    QString sought;
    // Words that may be cut although they hold no target ("you're").
    QStringList cutWithoutTarget;
    // Drills where every character is a fragment of its own.
    bool everyCharacterAFragment = false;
    // Every target is one letter or digit (mirrored characters).
    bool singleCharacterTargets = false;
    // The line tops the passage must have; empty: not checked.
    QList<int> lineTops;

    // Layout, in twips.
    int lineLeftMin = 2940;
    int lineLeftMax = 3960;
    int lineRightMax = 10380;
    int maxPieceGap = 90;                              // pieces of one word: at most this far apart...
    int maxPieceOverlap = 60;                          // ...or overlapping by at most this
    int minPieceGap = std::numeric_limits<int>::min(); // ...and at least this far apart (spaced drills)
    int minWordGap = 150;
    int maxWordGap = 700;
    // White kept between every line and the page's left and right sides, so
    // that no passage runs to the page's edges; 0: not checked.
    int minPageMargin = 0;
};

// Every level's ranges follow each other from index 0 without gap or overlap
// and end at the level's last index; counts equal the list lengths; the
// lists ascend strictly inside their ranges. fragmentsPerLevel[n] is the size
// of level n's array.
QStringList checkExerciseTable(std::span<const PassageExercise> rows,
                               std::span<const qint16> fragmentsPerLevel);

// One passage against its row: its fragments fill the range exactly; its
// targets are the answers in reading order; with rules.sought set, every
// occurrence of it is a target of exactly its letters and nothing else is;
// words are cut only around targets.
QStringList checkPassageContent(const PassageExercise &row, const Passage &passage,
                                const PassageRules &rules);

// One passage as shown: boxes (twips, in the order of passage.fragments) on
// their line tops, pieces of a word touching, words apart, every line inside
// its margins and every box on the page, with rules.minPageMargin of white
// beside every line. tolerance absorbs the rounding to
// whole pixels (twips).
QStringList checkPassageLayout(const Passage &passage, std::span<const QRectF> boxes,
                               const PassageLevel &level, const PassageRules &rules, qreal tolerance);

} // namespace Tovik
