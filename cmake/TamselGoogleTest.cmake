# GoogleTest for the test programs: Debian's package on Linux; in a cross
# build for Windows, built from Debian's source (libgtest-dev) with the
# cross compiler.
include_guard(GLOBAL)
if(CMAKE_CROSSCOMPILING)
    set(TAMSEL_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source (Debian's libgtest-dev)")
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${TAMSEL_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
    find_package(GTest REQUIRED GLOBAL)
endif()
