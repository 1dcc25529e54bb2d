// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <array>

namespace Tovik {

// The exercise positions of a program: five levels, each with its own number
// of exercises (1..5). Next walks a level's exercises upwards and then moves
// to the first exercise of the next level, from the last level back to the
// first. Prev walks a level's exercises downwards; leaving a level it lands
// on the first exercise of the level before, from the first level on the last.
class PositionSet
{
public:
    static constexpr qint16 levelCount = 5;

    constexpr explicit PositionSet(std::array<qint16, levelCount> exercisesPerLevel = {5, 5, 5, 5, 5})
        : m_exercises(exercisesPerLevel)
    {
    }

    bool contains(qint16 level, qint16 exercise) const;
    int size() const;

    void next(qint16 &level, qint16 &exercise) const;
    void prev(qint16 &level, qint16 &exercise) const;

private:
    std::array<qint16, levelCount> m_exercises;
};

inline constexpr PositionSet fullPositionSet{};

} // namespace Tovik
