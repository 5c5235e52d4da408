# tamsel_system_sources(<target> <what>... [WINDOWS_ONLY <what>...])
#
# The one place that picks the per-system files: each <what> is implemented
# once per system, in <what>_windows.cpp for Windows and <what>_posix.cpp for
# the others, and <target> gets the one of the system it is built for. A
# WINDOWS_ONLY <what> is what the Windows files share, with no POSIX
# counterpart.
function(tamsel_system_sources target)
    cmake_parse_arguments(ARG "" "" "WINDOWS_ONLY" ${ARGN})
    if(WIN32)
        set(system windows)
        set(whats ${ARG_UNPARSED_ARGUMENTS} ${ARG_WINDOWS_ONLY})
    else()
        set(system posix)
        set(whats ${ARG_UNPARSED_ARGUMENTS})
    endif()
    foreach(what ${whats})
        target_sources(${target} PRIVATE ${what}_${system}.cpp)
    endforeach()
endfunction()
