# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(tst_answerentry SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_answerentry.cpp LIBRARIES tovik_shell)
