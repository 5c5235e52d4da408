# tamsel_add_test(<name> LABEL <core|cli|ui|matrix> [POSIX_ONLY] SOURCES <files...> [LIBRARIES <targets...>])
#
# One test executable of an area, labelled with it so that "ctest -L <label>"
# runs the area. core and cli are GoogleTest executables, registered test by
# test as "<label>.<Suite>.<Test>"; ui and matrix are QtTest executables of
# windows, registered as "<label>.<name>" and run without a display.
# POSIX_ONLY marks tests of what only POSIX systems have (another user to
# switch to, named pipes, permission bits): labelled "posix" as well, and
# left out of a Windows build.
#
# A Windows build from Linux runs its tests under Wine (the emulator that
# scripts/windows.sh configures), with GoogleTest built from Debian's source.
include(GoogleTest)

# The command-line arguments of every QtTest program. Under Wine the windows
# tests run on the real Windows platform, on the X display the test command
# gives Wine: Qt's offscreen platform for Windows measures text with fonts of
# its own, unlike any Windows desktop. QtTest's plain text goes to the
# Windows debug log when no console window is attached, as under Wine: TAP
# goes to the output CTest shows.
set(TAMSEL_QT_TEST_ARGUMENTS)
if(CMAKE_CROSSCOMPILING)
    set(TAMSEL_QT_TEST_ARGUMENTS -platform windows -o -,tap)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/TamselGoogleTest.cmake)

function(tamsel_add_test name)
    cmake_parse_arguments(ARG "POSIX_ONLY" "LABEL" "SOURCES;LIBRARIES" ${ARGN})
    if(ARG_POSIX_ONLY AND WIN32)
        return()
    endif()
    set(labels ${ARG_LABEL})
    if(ARG_POSIX_ONLY)
        list(APPEND labels posix)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_LABEL STREQUAL "core" OR ARG_LABEL STREQUAL "cli")
        target_link_libraries(${name} PRIVATE GTest::gtest_main tamsel::core tamsel::strict_warnings ${ARG_LIBRARIES})
        if(CMAKE_CROSSCOMPILING)
            # Under Wine every start of a program costs seconds: the whole
            # program is one test, and its output names each case.
            add_test(NAME ${ARG_LABEL}.${name} COMMAND ${name})
            set_tests_properties(${ARG_LABEL}.${name} PROPERTIES LABELS "${labels}")
        else()
            gtest_discover_tests(${name} TEST_PREFIX "${ARG_LABEL}." DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${labels}")
        endif()
    elseif(ARG_LABEL STREQUAL "ui" OR ARG_LABEL STREQUAL "matrix")
        target_link_libraries(${name} PRIVATE Qt6::Test tamsel::test_support tamsel::strict_warnings ${ARG_LIBRARIES})
        add_test(NAME ${ARG_LABEL}.${name} COMMAND ${name} ${TAMSEL_QT_TEST_ARGUMENTS})
        set_tests_properties(${ARG_LABEL}.${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS "${labels}")
    else()
        message(FATAL_ERROR "tamsel_add_test(${name}): LABEL must be core, cli, ui or matrix, not '${ARG_LABEL}'")
    endif()
endfunction()
