#pragma once

#include <string>
#include <vector>

namespace tamsel::cli {

// The name-list folders of this user, in the desktop program's order: beside
// tamsel-lookup, the installed share/tamsel/Name of its prefix, the user's own.
std::vector<std::string> UsualNameListFolders();

} // namespace tamsel::cli
