// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/program.h"

namespace Gapwise {

// The gapwise program: its row of the program table, its title sample and its
// exercise screen.
Tovik::Program program();

} // namespace Gapwise
