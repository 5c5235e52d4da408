# tamsel_add_gtest(<name> SOURCES <files...> [LIBRARIES <targets...>])
# One GoogleTest executable per area, registered with CTest test by test.
include(GoogleTest)
find_package(GTest REQUIRED)

function(tamsel_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE GTest::gtest_main tamsel::core tamsel_warnings ${ARG_LIBRARIES})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS core)
endfunction()
