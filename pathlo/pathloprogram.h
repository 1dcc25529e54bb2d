// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/program.h"

namespace Pathlo {

// The pathlo program: its row of the program table, its title sample and its
// exercise screen.
Tovik::Program program();

} // namespace Pathlo
