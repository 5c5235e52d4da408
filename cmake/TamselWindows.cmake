# What a Windows build adds: the icon and version resource of both programs,
# the Qt and compiler libraries placed beside them, and the Wine runner for
# the tests of a cross build.

# tamsel_add_windows_resource(<target> <description>)
function(tamsel_add_windows_resource target description)
    set(program_name ${target})
    set(program_file ${target}.exe)
    set(program_description ${description})
    set(tamsel_icon ${PROJECT_SOURCE_DIR}/data/windows/tamsel.ico)
    set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/data/windows/program.rc.in ${resource} @ONLY)
    target_sources(${target} PRIVATE ${resource})
endfunction()

# The compiler's own libraries, which the programs and Qt link to.
set(tamsel_compiler_runtime)
foreach(library libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler library ${library} was not found (${path})")
    endif()
    list(APPEND tamsel_compiler_runtime ${path})
endforeach()

# Every Qt library and plugin the installed programs load, with the folder
# it goes to beside them. windeployqt does not run in a cross build, so the
# list is kept here.
set(tamsel_qt_runtime
    "Qt6::Core|."
    "Qt6::Gui|."
    "Qt6::Widgets|."
    "Qt6::Network|."
    "Qt6::QWindowsIntegrationPlugin|platforms"
    "Qt6::QWindowsVistaStylePlugin|styles"
    "Qt6::QSchannelBackendPlugin|tls"
)
# QtTest and the offscreen platform only serve the tests of the build tree.
set(tamsel_qt_test_runtime "Qt6::Test|." "Qt6::QOffscreenIntegrationPlugin|platforms")

# Copies the libraries beside the programs of the build tree and installs
# them beside the installed ones.
function(tamsel_place_windows_runtime)
    set(commands)
    foreach(library ${tamsel_compiler_runtime})
        list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${library} ${CMAKE_BINARY_DIR}/bin)
        install(FILES ${library} DESTINATION .)
    endforeach()
    if(NOT TAMSEL_BUILD_DESKTOP)
        set(tamsel_qt_runtime)
        set(tamsel_qt_test_runtime)
    endif()
    foreach(entry ${tamsel_qt_runtime} ${tamsel_qt_test_runtime})
        string(REPLACE "|" ";" entry ${entry})
        list(GET entry 0 target)
        list(GET entry 1 folder)
        if(NOT TARGET ${target})
            message(FATAL_ERROR "Qt for Windows lacks ${target}")
        endif()
        list(APPEND commands COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin/${folder}
             COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${target}> ${CMAKE_BINARY_DIR}/bin/${folder})
    endforeach()
    foreach(entry ${tamsel_qt_runtime})
        string(REPLACE "|" ";" entry ${entry})
        list(GET entry 0 target)
        list(GET entry 1 folder)
        install(FILES $<TARGET_FILE:${target}> DESTINATION ${folder})
    endforeach()
    add_custom_target(tamsel_windows_runtime ALL ${commands} VERBATIM)

endfunction()

# The tests of a cross build run under Wine, in a Wine prefix of the build
# tree's own.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    find_program(TAMSEL_WINE wine REQUIRED)
    set(tamsel_wine_prefix ${CMAKE_BINARY_DIR}/wine-prefix)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                    WORLD_EXECUTE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
endif()

# The programs, the tests and every library they load share one folder, as
# they do once installed.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
