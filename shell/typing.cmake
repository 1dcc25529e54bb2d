# SPDX-License-Identifier: GPL-3.0-or-later
# The typing box and its Enter button, shared by the programs that take typed answers.
target_sources(tovik_shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/answerentry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/answerentry.h
)
