// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/program.h"

namespace Spotrel {

// What tells spotrel apart on the shared screens and its printed sheet.
const Tovik::ProgramIdentity &programIdentity();

// The spotrel program: its identity, its title sample and its exercise screen.
Tovik::Program program();

} // namespace Spotrel
