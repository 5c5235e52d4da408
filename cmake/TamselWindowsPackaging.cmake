# The Windows installer (NSIS) and the portable zip, built by "cpack" in the
# cross build (scripts/windows.sh): tamsel-<version>-win64.exe and .zip.
# Both hold one folder: the two programs, the libraries they load, the
# sample name lists and the copyright file.
install(FILES ${PROJECT_SOURCE_DIR}/data/package/copyright DESTINATION . RENAME copyright.txt)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME Tamsel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Korvel Software")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dictionary of given names with random name generators")
set(CPACK_PACKAGE_FILE_NAME tamsel-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tamsel)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tamsel)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/data/package/copyright)
set(CPACK_STRIP_FILES ON)
# The zip unpacks into a folder of its own.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

set(CPACK_NSIS_PACKAGE_NAME Tamsel)
set(CPACK_NSIS_DISPLAY_NAME Tamsel)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# The Start menu entry: the desktop program, with its own icon.
set(CPACK_PACKAGE_EXECUTABLES tamsel Tamsel)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME tamsel.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/data/windows/tamsel.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/data/windows/tamsel.ico)
set(CPACK_NSIS_URL_INFO_ABOUT "https://korvel.example.com/")
set(CPACK_NSIS_CONTACT "Korvel Software <packages@korvel.example.com>")
# A second installation replaces the first rather than mixing with it.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
# A 64-bit installer for 64-bit programs: it runs where they run (a 64-bit
# Wine without its 32-bit half included), and installs into the 64-bit
# Program Files.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
include(CPack)
