# tamsel_add_test(<name> LABEL <core|cli|ui|matrix> SOURCES <files...> [LIBRARIES <targets...>])
#
# One test executable of an area, labelled with it so that "ctest -L <label>"
# runs the area. core and cli are GoogleTest executables, registered test by
# test as "<label>.<Suite>.<Test>"; ui and matrix are QtTest executables of
# windows, registered as "<label>.<name>" and run without a display.
include(GoogleTest)
find_package(GTest REQUIRED)

function(tamsel_add_test name)
    cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_LABEL STREQUAL "core" OR ARG_LABEL STREQUAL "cli")
        target_link_libraries(${name} PRIVATE GTest::gtest_main tamsel::core tamsel::warnings ${ARG_LIBRARIES})
        gtest_discover_tests(${name} TEST_PREFIX "${ARG_LABEL}." DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${ARG_LABEL})
    elseif(ARG_LABEL STREQUAL "ui" OR ARG_LABEL STREQUAL "matrix")
        target_link_libraries(${name} PRIVATE Qt6::Test tamsel::test_support tamsel::warnings ${ARG_LIBRARIES})
        add_test(NAME ${ARG_LABEL}.${name} COMMAND ${name})
        set_tests_properties(${ARG_LABEL}.${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS ${ARG_LABEL})
    else()
        message(FATAL_ERROR "tamsel_add_test(${name}): LABEL must be core, cli, ui or matrix, not '${ARG_LABEL}'")
    endif()
endfunction()
