#include "cli/name_list_places.h"

#include "core/name_list_folders.h"
#include "core/user_folders.h"

#include <cstdlib>
#include <filesystem>

namespace tamsel::cli {
namespace {

// The folder of the running program file itself, links resolved, so that an
// installed tamsel-lookup finds its prefix wherever it was called from.
std::string ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}

} // namespace

std::string ThisUsersDataFolder()
{
    return UserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::string ThisUsersHome()
{
    const char* home = std::getenv("HOME");
    return home != nullptr ? home : "";
}

std::vector<std::string> UsualNameListFolders()
{
    return NameListFolders(ProgramFolder(), ThisUsersDataFolder());
}

} // namespace tamsel::cli
