# SPDX-License-Identifier: GPL-3.0-or-later
# tovik_printing_bench: screen load with and without printer discovery, and
# one worksheet painted into a PDF. A Qt Test QBENCHMARK program to run by
# hand, not a CTest test.
add_executable(tovik_printing_bench printing_bench.cpp
    ${CMAKE_SOURCE_DIR}/tests/printing/privatecupsd.cpp ${CMAKE_SOURCE_DIR}/tests/printing/privatecupsd.h)
target_include_directories(tovik_printing_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/printing)
target_link_libraries(tovik_printing_bench PRIVATE spotrel_core Qt6::Test)
set_target_properties(tovik_printing_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
