# SPDX-License-Identifier: GPL-3.0-or-later
# Printer discovery and the progress worksheet.
set(TOVIK_WEB_ADDRESS "" CACHE STRING
    "Web address printed at the foot of every worksheet; empty prints no address line")

target_sources(tovik_shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/printerlines.cpp ${CMAKE_CURRENT_LIST_DIR}/printerlines.h
    ${CMAKE_CURRENT_LIST_DIR}/printerqueries.cpp ${CMAKE_CURRENT_LIST_DIR}/printerqueries.h
    ${CMAKE_CURRENT_LIST_DIR}/printerservices.h
    ${CMAKE_CURRENT_LIST_DIR}/printersystem.cpp ${CMAKE_CURRENT_LIST_DIR}/printersystem.h
    ${CMAKE_CURRENT_LIST_DIR}/worksheet.cpp ${CMAKE_CURRENT_LIST_DIR}/worksheet.h
)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/worksheet.cpp
    APPEND PROPERTY COMPILE_DEFINITIONS "TOVIK_WEB_ADDRESS=\"${TOVIK_WEB_ADDRESS}\"")

find_package(Threads REQUIRED)
target_link_libraries(tovik_shell PUBLIC Threads::Threads)
