#include "core/save_folder.h"

#include <filesystem>

#include <unistd.h>

namespace tamsel {
namespace fs = std::filesystem;

bool IsWritableFolder(const std::string& folder)
{
    const std::string path = folder.empty() ? "." : folder;
    std::error_code error;
    // access() asks the kernel, which knows read-only mounts and the
    // process's own user; permission bits alone would not.
    return fs::is_directory(path, error) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

SavePath ChooseSavePath(const std::string& preferredFolder, const std::string& fallbackFolder,
                        std::string_view fileName)
{
    if (IsWritableFolder(preferredFolder) || fallbackFolder.empty())
        return {(fs::path(preferredFolder) / fileName).string(), false};
    std::error_code ignored; // a folder that cannot be made makes the write fail and say why
    fs::create_directories(fallbackFolder, ignored);
    return {(fs::path(fallbackFolder) / fileName).string(), true};
}

} // namespace tamsel
