// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/positionset.h"

namespace Tovik {

bool PositionSet::contains(qint16 level, qint16 exercise) const
{
    // Negative and out-of-range values fail before at() is reached, so the lookup always gets a
    // valid level.
    return level >= 0 && level < levelCount && exercise >= 0 && exercise < m_exercises.at(level);
}

int PositionSet::size() const
{
    // This counts the positions in the set: 25 for the default of five levels with five exercises
    // each.
    int total = 0;
    for (qint16 count : m_exercises)
        total += count;
    return total;
}

void PositionSet::next(qint16 &level, qint16 &exercise) const
{
    // A position outside the set (never produced here) restarts at the first.
    if (!contains(level, exercise)) {
        level = 0;
        exercise = 0;
        return;
    }
    // With five exercises per level, exercise 2 of level 3 becomes exercise 3, and exercise 4 of
    // level 4 wraps to level 0, exercise 0.
    if (exercise + 1 < m_exercises.at(level)) {
        ++exercise;
        return;
    }
    exercise = 0;
    level = level == levelCount - 1 ? 0 : level + 1;
}

void PositionSet::prev(qint16 &level, qint16 &exercise) const
{
    if (!contains(level, exercise)) {
        level = 0;
        exercise = 0;
        return;
    }
    if (exercise > 0) {
        --exercise;
        return;
    }
    exercise = 0;
    level = level == 0 ? levelCount - 1 : level - 1;
}

} // namespace Tovik
