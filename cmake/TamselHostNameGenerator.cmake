# In a cross build the name-table generator must run on the build machine:
# it is built there, by that machine's own compiler, in a tree of its own.
# Sets tamsel_name_generator to the program to run.
include(ExternalProject)
set(host_tools ${CMAKE_BINARY_DIR}/host-tools)
set(tamsel_name_generator ${host_tools}/data/generate_name_data)
ExternalProject_Add(tamsel_host_name_generator
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${host_tools}
    CMAKE_ARGS -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAMSEL_BUILD_DESKTOP=OFF -DTAMSEL_BUILD_TESTS=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${host_tools} --target generate_name_data
    BUILD_BYPRODUCTS ${tamsel_name_generator}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
)
