// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "passage/passage.h"
#include "passage/passagerules.h"

#include <array>

namespace Mirrix {

// The 25 mirrored-character exercises: where each passage lies in its level's
// fragment array and its targets (the mirrored characters) in reading order.
std::span<const Tovik::PassageExercise> exercises();
// Their passages, line by line; a target is drawn mirrored.
std::span<const Tovik::PassageText> passages();
// Page, type and spacing of each level.
std::span<const Tovik::PassageLevel> levels();

// The content and layout rules a passage of a level keeps, at the line tops
// of the given exercise.
Tovik::PassageRules rules(qint16 level, qint16 exercise);

// Size of each level's fragment array (lblLevel0 .. lblLevel4).
inline constexpr std::array<qint16, 5> fragmentsPerLevel{60, 70, 77, 102, 157};

} // namespace Mirrix
