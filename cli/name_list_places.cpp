/*
 * Works out this user's folders from the environment and the running program's place.
 */
#include "cli/name_list_places.h"

#include "core/name_list_folders.h"
#include "core/system_places.h"

#include <cstdlib>

namespace tamsel::cli {

std::string ThisUsersDataFolder()
{
    return os::UserDataFolder();
}

std::string ThisUsersHome()
{
    // getenv gives null for an unset variable, which std::string must not be built from.
    const char* home = std::getenv("HOME");
    return home != nullptr ? home : "";
}

std::vector<std::string> UsualNameListFolders()
{
    return NameListFolders(os::RunningProgramFolder(), ThisUsersDataFolder());
}

} // namespace tamsel::cli
