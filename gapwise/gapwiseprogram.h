// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/program.h"

namespace Gapwise {

// What tells gapwise apart on the shared screens and its printed sheet.
const Tovik::ProgramIdentity &programIdentity();

// The gapwise program: its identity, its title sample and its exercise screen.
Tovik::Program program();

} // namespace Gapwise
