#pragma once

#include <string>
#include <vector>

namespace tamsel::cli {

// The name-list folders of this user, in the desktop program's order: beside
// tamsel-lookup, the installed share/tamsel/Name of its prefix, the user's own.
std::vector<std::string> UsualNameListFolders();

// This user's data folder by the XDG rules, from the environment; empty when
// neither XDG_DATA_HOME nor HOME tells. The desktop program uses the same.
std::string ThisUsersDataFolder();

// This user's home folder ($HOME), which the program never makes; empty when
// HOME is not set.
std::string ThisUsersHome();

} // namespace tamsel::cli
