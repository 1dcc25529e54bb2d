// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/program.h"

namespace Tovik {

// Starts a program on its title screen and runs it until it quits. Of the
// command line only the program's name is used.
int runProgram(int argc, char **argv, const Program &program);

} // namespace Tovik
