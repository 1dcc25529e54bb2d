# SPDX-License-Identifier: GPL-3.0-or-later
# tovik_passage_bench: presenting a passage, judging a click and relaying the
# 645 fragments of spotrel out after a resize, each with its repaint. Run by
# hand on a release build; its numbers are never pass or fail.
add_executable(tovik_passage_bench passagebench.cpp)
target_link_libraries(tovik_passage_bench PRIVATE spotrel_core Qt6::Test)
set_target_properties(tovik_passage_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
