#pragma once

#include "core/atomic_file.h"

#include <string>
#include <string_view>

namespace tamsel {

// Makes `path` a folder that only this user can reach, for files that must
// not be planted or read by anyone else.
//
// A missing folder is created with mode 0700. One that is there must be a
// real folder (not a link) owned by this user; it loses any access others
// had. Anything else at that name (a link, a file, a named pipe, another
// user's folder) is refused and left alone, never opened so that it could
// block.
//
// Errors: "Cannot create folder "<path>". <reason>".
FileError MakePrivateFolder(const std::string& path);

// The reason given for whatever stands at the name instead of such a folder.
constexpr std::string_view kNotAPrivateFolder = "It is not a folder of this user alone.";

} // namespace tamsel
