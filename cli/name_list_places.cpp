#include "cli/name_list_places.h"

#include "core/name_list_folders.h"
#include "core/system_places.h"

namespace tamsel::cli {

std::string ThisUsersDataFolder()
{
    return os::UserDataFolder();
}

std::vector<std::string> UsualNameListFolders()
{
    return NameListFolders(os::RunningProgramFolder(), ThisUsersDataFolder());
}

} // namespace tamsel::cli
