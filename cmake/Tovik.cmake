# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers shared by the programs and their tests.

# tovik_add_test(<name> SOURCES <files...> LIBRARIES <targets...>)
# A Qt Test executable run headless by CTest.
function(tovik_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} Qt6::Test)
    # Helpers shared by the tests (recording fakes, finding controls by name)
    # come with the shell's include folder: #include "testing/controls.h".
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOVIK_TEST_OUTPUT_DIRECTORY})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        TIMEOUT 300
        LABELS "${ARG_LABELS}")
endfunction()

# The installed programs share one folder with their two sound files, which
# they read from the folder they run from; bin/ holds only links to them.
set(TOVIK_INSTALL_PROGRAMDIR lib/tovik-kvr CACHE STRING
    "Folder of the installed programs and their sounds, relative to the prefix")

# tovik_add_program(<name> SOURCES <files...>)
# One program from its folder: the library <name>_core of its sources (its
# exercises, screen and identity; compiled a few files at a time), the
# executable of its main.cpp linked with it, with the two sound files written
# beside it and installed with it, and its tests/ folder where there is one. The command in
# bin/ is a relative symbolic link into the program folder; the program finds
# its folder through the link (Qt resolves the running executable's path).
function(tovik_add_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
    add_library(${name}_core STATIC ${ARG_SOURCES})
    target_include_directories(${name}_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name}_core PUBLIC tovik_shell)
    set_target_properties(${name}_core PROPERTIES UNITY_BUILD ON)

    add_executable(${name} WIN32 main.cpp)
    target_link_libraries(${name} PRIVATE ${name}_core)
    # Its modules are loaded from beside it at run time: built with it.
    add_dependencies(${name} tovik_sounds tovik_sound_module tovik_printing_module)
    install(TARGETS ${name} RUNTIME DESTINATION ${TOVIK_INSTALL_PROGRAMDIR})
    file(RELATIVE_PATH _target /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${TOVIK_INSTALL_PROGRAMDIR}/${name})
    set(_link ${CMAKE_BINARY_DIR}/install-links/${name})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-links)
    file(CREATE_LINK ${_target} ${_link} SYMBOLIC)
    install(FILES ${_link} DESTINATION ${CMAKE_INSTALL_BINDIR})

    if(BUILD_TESTING AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
        add_subdirectory(tests)
    endif()
endfunction()

# tovik_add_module(<target> <name> SOURCES <files...> LIBRARIES <targets...>
#                  PATH_DEFINE <macro>)
# A module the programs load at run time: lib<name>.so in their modules/
# folder, beside them in the build and in the installed program folder. The
# shell is told its path relative to the program in <macro>.
function(tovik_add_module target name)
    cmake_parse_arguments(ARG "" "PATH_DEFINE" "SOURCES;LIBRARIES" ${ARGN})
    add_library(${target} MODULE ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${name}
        PREFIX lib
        SUFFIX .so
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/modules)
    install(TARGETS ${target} LIBRARY DESTINATION ${TOVIK_INSTALL_PROGRAMDIR}/modules)
    target_compile_definitions(tovik_shell PRIVATE ${ARG_PATH_DEFINE}="modules/lib${name}.so")
endfunction()
