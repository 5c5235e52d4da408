# tamsel_layer_include(<target> <PUBLIC|PRIVATE> <layer>)
#
# Gives <target> the include folder of one layer (core, platform, ui, app,
# cli, bench): a folder in the build tree holding only a link named <layer> to
# that layer's sources. A target reaches "core/..." or "ui/..." only through
# the layers it links, so a lower layer that includes a higher one
# (core including ui/) fails to compile instead of slipping through review.
function(tamsel_layer_include target scope layer)
    set(root "${PROJECT_BINARY_DIR}/layers/${layer}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${layer}" "${root}/${layer}" RESULT failed SYMBOLIC)
    if(failed)
        # A file system without links (Windows without developer mode): the
        # build still works, it just cannot refuse an upward include.
        message(STATUS "No link for the ${layer} layer (${failed}); its includes are not fenced")
        set(root "${PROJECT_SOURCE_DIR}")
    endif()
    target_include_directories(${target} ${scope} "${root}")
endfunction()
