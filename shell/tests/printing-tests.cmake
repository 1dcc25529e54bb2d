# SPDX-License-Identifier: GPL-3.0-or-later
# Printer discovery rules and the worksheet.
tovik_add_test(tst_printerlines SOURCES tst_printerlines.cpp LIBRARIES tovik_shell)
tovik_add_test(tst_worksheet SOURCES tst_worksheet.cpp worksheetprobe.h LIBRARIES tovik_shell)
