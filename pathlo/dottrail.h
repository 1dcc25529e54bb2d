// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pathlocontent.h"

namespace Pathlo {

// The trail of three dots that runs around a figure, one dot per tick.
inline constexpr int trailTickInterval = 350; // ms
inline constexpr int trailLength = 3;

// What one tick does: hide the dot at the trail's tail, show the dot after
// its head, and the new tail.
struct TrailStep
{
    qint16 hide;
    qint16 show;
    qint16 next;
    friend bool operator==(const TrailStep &, const TrailStep &) = default;
};

// One tick of the trail whose tail is timer2ctr, within the figure's run
// first..last. The last three tails wrap round to the figure's first dots.
TrailStep trailTick(const Figure &figure, qint16 timer2ctr);

// The dots visible while the tail is at timer2ctr, counted cyclically.
std::array<qint16, trailLength> trailDots(const Figure &figure, qint16 timer2ctr);

} // namespace Pathlo
