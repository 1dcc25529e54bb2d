# SPDX-License-Identifier: GPL-3.0-or-later
# The clickable passage engine shared by spotrel, mirrix and truvex.
target_sources(tovik_shell PRIVATE
    passage.cpp passage.h
    passagecheck.cpp passagecheck.h
    passagescreen.cpp passagescreen.h
)
