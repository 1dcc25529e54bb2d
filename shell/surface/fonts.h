// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace Tovik {

// Registers the embedded Liberation Sans Bold, the face of every screen, and
// lets Liberation Sans stand in for Arial where Arial itself is not
// installed. Safe to call more than once.
void ensureFonts();

// Registers the embedded regular face too, which only the worksheet uses; it
// is left out of the start-up.
void ensureRegularFont();

// Arial bold at a pixel size on a device of the given logical resolution
// (fractional sizes are kept, so text scales exactly with the screen).
QFont arialBold(qreal pixelSize, qreal logicalDpi = 96.0);

} // namespace Tovik
