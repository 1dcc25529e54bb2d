# SPDX-License-Identifier: GPL-3.0-or-later
# Printing over all five programs: the print icon on both screens, the printed
# worksheets, and the real printing system (a private CUPS server).
set(_printing_cores gapwise_core pathlo_core spotrel_core mirrix_core truvex_core)
tovik_add_test(tst_printicon SOURCES tst_printicon.cpp programs.h printing/fakeprinting.h
    LIBRARIES ${_printing_cores})
target_include_directories(tst_printicon PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/shell/tests)
tovik_add_test(tst_worksheetprints SOURCES tst_worksheetprints.cpp programs.h printing/fakeprinting.h
    LIBRARIES ${_printing_cores})
target_include_directories(tst_worksheetprints PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/shell/tests)

# The real printing system: a CUPS server of the test's own (needs root and
# the cups, cups-filters and poppler-utils packages).
tovik_add_test(tst_printcups SOURCES tst_printcups.cpp programs.h
    printing/privatecupsd.cpp printing/privatecupsd.h
    LIBRARIES ${_printing_cores})
target_include_directories(tst_printcups PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/shell/tests)

# A print server that accepts and never answers. The worker waiting on it
# would hold the test up for 90 s and more if anything waited for it.
tovik_add_test(tst_printsilent SOURCES tst_printsilent.cpp programs.h LIBRARIES ${_printing_cores})
target_include_directories(tst_printsilent PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
set_tests_properties(tst_printsilent PROPERTIES TIMEOUT 60)
