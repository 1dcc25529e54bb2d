// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/positions.h"

namespace Tovik {

bool PositionSet::contains(qint16 levelctr, qint16 exerctr) const
{
    // The level is checked before at(), so the lookup never indexes past the five levels.
    return levelctr >= 0 && levelctr < levelCount && exerctr >= 0 && exerctr < m_exercises.at(levelctr);
}

int PositionSet::size() const
{
    int total = 0;
    for (qint16 count : m_exercises)
        total += count;
    return total;
}

// With five exercises per level, (0, 4) moves to (1, 0) and (4, 4) wraps to (0, 0).
void PositionSet::next(qint16 &levelctr, qint16 &exerctr) const
{
    // A position outside the set (never produced here) restarts at the first.
    if (!contains(levelctr, exerctr)) {
        levelctr = 0;
        exerctr = 0;
        return;
    }
    if (exerctr + 1 < m_exercises.at(levelctr)) {
        ++exerctr;
        return;
    }
    exerctr = 0;
    levelctr = levelctr == levelCount - 1 ? 0 : levelctr + 1;
}

// (2, 3) moves to (2, 2); (2, 0) goes to the first exercise of level 1, (1, 0); and (0, 0) goes to
// (4, 0).
void PositionSet::prev(qint16 &levelctr, qint16 &exerctr) const
{
    if (!contains(levelctr, exerctr)) {
        levelctr = 0;
        exerctr = 0;
        return;
    }
    if (exerctr > 0) {
        --exerctr;
        return;
    }
    exerctr = 0;
    levelctr = levelctr == 0 ? levelCount - 1 : levelctr - 1;
}

} // namespace Tovik
