#include "core/save_folder.h"

#include "core/file_system.h"
#include "core/utf8_path.h"

#include <filesystem>

namespace tamsel {
namespace fs = std::filesystem;

bool IsWritableFolder(const std::string& folder)
{
    return os::MayCreateFilesIn(folder);
}

SavePath ChooseSavePath(const std::string& preferredFolder, const std::string& fallbackFolder,
                        std::string_view fileName)
{
    if (IsWritableFolder(preferredFolder) || fallbackFolder.empty())
        return {Utf8FromPath(PathFromUtf8(preferredFolder) / PathFromUtf8(fileName)), false};
    std::error_code ignored; // a folder that cannot be made makes the write fail and say why
    fs::create_directories(PathFromUtf8(fallbackFolder), ignored);
    return {Utf8FromPath(PathFromUtf8(fallbackFolder) / PathFromUtf8(fileName)), true};
}

} // namespace tamsel
