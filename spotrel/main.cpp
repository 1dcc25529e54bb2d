// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/runprogram.h"
#include "spotrelprogram.h"

// The shared runner drives everything from spotrel's program description.
int main(int argc, char **argv)
{
    return Tovik::runProgram(argc, argv, Spotrel::program());
}
