/*
 * Finds the program through Linux's /proc link and the user's data folder through two environment
 * variables.
 */
#include "core/system_places.h"

#include "core/user_folders.h"

#include <cstdlib>
#include <filesystem>

namespace tamsel::os {

std::string RunningProgramFolder()
{
    std::error_code error;
    // With error passed in, a failed read gives the empty result instead of a filesystem
    // exception.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}

std::string UserDataFolder()
{
    return tamsel::UserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

} // namespace tamsel::os
