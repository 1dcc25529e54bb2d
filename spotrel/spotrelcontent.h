// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "passage/passage.h"

#include <array>

namespace Spotrel {

// The 25 letter-finding exercises: where each passage lies in its level's
// fragment array, its targets in reading order and its instruction.
std::span<const Tovik::PassageExercise> exercises();
// Their passages, line by line.
std::span<const Tovik::PassageText> passages();
// Page and type of each level.
std::span<const Tovik::PassageLevel> levels();

// Size of each level's fragment array (lblLevel0 .. lblLevel4).
inline constexpr std::array<qint16, 5> fragmentsPerLevel{92, 124, 111, 121, 197};

} // namespace Spotrel
