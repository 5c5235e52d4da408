# In a cross build the generators of the name tables and the popularity
# figures must run on the build machine: they are built there, by that
# machine's own compiler, in a tree of its own. Sets tamsel_name_generator and
# tamsel_popularity_generator to the programs to run.
include(ExternalProject)
set(host_tools ${CMAKE_BINARY_DIR}/host-tools)
set(tamsel_name_generator ${host_tools}/data/generate_name_data)
set(tamsel_popularity_generator ${host_tools}/data/generate_popularity_data)
ExternalProject_Add(tamsel_host_name_generator
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${host_tools}
    CMAKE_ARGS -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAMSEL_BUILD_DESKTOP=OFF -DTAMSEL_BUILD_TESTS=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${host_tools} --target generate_name_data generate_popularity_data
    BUILD_BYPRODUCTS ${tamsel_name_generator} ${tamsel_popularity_generator}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
)
