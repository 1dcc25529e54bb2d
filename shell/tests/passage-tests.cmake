# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(tst_passagerules SOURCES tst_passagerules.cpp LIBRARIES tovik_shell)
tovik_add_test(tst_passagescreen SOURCES tst_passagescreen.cpp passagetesting.h recordingsound.h LIBRARIES tovik_shell)
