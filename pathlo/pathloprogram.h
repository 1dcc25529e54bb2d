// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/program.h"

namespace Pathlo {

// What tells pathlo apart on the shared screens and its printed sheet.
const Tovik::ProgramIdentity &programIdentity();

// The pathlo program: its identity, its title sample and its exercise screen.
Tovik::Program program();

} // namespace Pathlo
