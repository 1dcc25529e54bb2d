// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pathlocontent.h"

namespace Pathlo {

// A shape button is judged by the exercise alone: it is shown on its own
// level only, and is right on the exercise that presents its figure.
inline bool isRightShape(Shape shape, qint16 exercise)
{
    return figureOf(shape).exercise == exercise;
}

} // namespace Pathlo
