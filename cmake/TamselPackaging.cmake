# The Debian package, built by "cpack" in a tree configured with the prefix
# /usr (scripts/package.sh does both). A Windows build makes an installer
# and a portable zip instead (scripts/windows.sh).
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/TamselWindowsPackaging.cmake)
    return()
endif()

include(GNUInstallDirs)

set(package_docs ${CMAKE_INSTALL_DATADIR}/doc/tamsel)
install(FILES ${PROJECT_SOURCE_DIR}/data/package/copyright DESTINATION ${package_docs})

# Debian keeps a native package's changelog and the manual pages compressed,
# without a time stamp in the archive so that two builds give the same bytes.
find_program(TAMSEL_GZIP gzip)
function(tamsel_install_compressed template destination)
    get_filename_component(name ${template} NAME_WLE)
    set(text ${CMAKE_CURRENT_BINARY_DIR}/package/${name})
    configure_file(${template} ${text} @ONLY)
    add_custom_command(OUTPUT ${text}.gz
        COMMAND ${TAMSEL_GZIP} -9nkf ${text}
        DEPENDS ${text}
        VERBATIM)
    add_custom_target(tamsel_package_${name} ALL DEPENDS ${text}.gz)
    install(FILES ${text}.gz DESTINATION ${destination})
endfunction()
if(TAMSEL_GZIP)
    set(package_files ${PROJECT_SOURCE_DIR}/data/package)
    tamsel_install_compressed(${package_files}/changelog.in ${package_docs})
    tamsel_install_compressed(${package_files}/tamsel.1.in ${CMAKE_INSTALL_MANDIR}/man1)
    tamsel_install_compressed(${package_files}/tamsel-lookup.1.in ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tamsel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Korvel Software")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dictionary of given names with random name generators")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Korvel Software <packages@korvel.example.com>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://korvel.example.com/")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# CPack turns this into Debian's form: the summary first, each line indented,
# an empty line as " .".
set(CPACK_PACKAGE_DESCRIPTION "Tamsel looks up the meaning and origin of 44,139 given names. It searches
by the beginning of a name, by any part of it or by its meaning, under a
gender and origin filter, and shows each meaning with its gender tags
coloured.

Two generators draw random names: by initial letter and gender from the
built-in dictionary, or from plain-text lists of names: the samples in
/usr/share/tamsel/Name and the user's own lists in
~/.local/share/Korvel/Tamsel/Name.

The package holds the desktop program and tamsel-lookup, its command-line
front end for scripts.")
include(CPack)
