// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/runprogram.h"
#include "truvexprogram.h"

int main(int argc, char **argv)
{
    // Hands the command line and the truvex program description to the shared runner; its result
    // becomes the exit status.
    return Tovik::runProgram(argc, argv, Truvex::program());
}
