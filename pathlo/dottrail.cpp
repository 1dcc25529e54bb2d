// SPDX-License-Identifier: GPL-3.0-or-later
#include "dottrail.h"

namespace Pathlo {

TrailStep trailTick(const Figure &figure, qint16 timer2ctr)
{
    const qint16 first = figure.first;
    const qint16 last = figure.last;
    // Near the run's end, show and next wrap to the start: for the circle run 0..19, tail 17 shows
    // 0, tail 18 shows 1, and tail 19 shows 2 with next 0.
    if (timer2ctr == last - 2)
        return {timer2ctr, first, qint16(timer2ctr + 1)};
    if (timer2ctr == last - 1)
        return {timer2ctr, qint16(first + 1), qint16(timer2ctr + 1)};
    if (timer2ctr == last)
        return {timer2ctr, qint16(first + 2), first};
    // Elsewhere the head is two past the tail, so the dot after it is tail + 3.
    return {timer2ctr, qint16(timer2ctr + 3), qint16(timer2ctr + 1)};
}

std::array<qint16, trailLength> trailDots(const Figure &figure, qint16 timer2ctr)
{
    std::array<qint16, trailLength> dots{};
    const int count = figure.dotCount();
    for (int i = 0; i < trailLength; ++i) {
        // The double modulo keeps the offset in 0..count-1 even when the sum is negative; for the
        // square 20..47 with tail 46 the dots are 46, 47, 20.
        const int offset = ((timer2ctr - figure.first + i) % count + count) % count;
        dots[std::size_t(i)] = qint16(figure.first + offset);
    }
    return dots;
}

} // namespace Pathlo
