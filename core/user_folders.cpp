#include "core/user_folders.h"

#include "core/file_system.h"
#include "core/utf8_path.h"

#include <filesystem>

namespace tamsel {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kProgramDataSubfolder = "Korvel/Tamsel";

// Without "." or ".." parts and without a separator at the end.
fs::path Normal(const fs::path& path)
{
    fs::path normal = path.lexically_normal();
    return normal.has_filename() || !normal.has_relative_path() ? normal : normal.parent_path();
}

bool IsInside(const fs::path& path, const fs::path& folder)
{
    const fs::path relative = Normal(path).lexically_relative(Normal(folder));
    return !relative.empty() && *relative.begin() != "..";
}

// The folder that must be there already: the home when the place lies in
// it; else the root, since a place named elsewhere (XDG_DATA_HOME) is made
// when missing, as the XDG base directory rules ask; for a folder outside
// the place, its parent.
fs::path AnchorOf(const fs::path& folder, const fs::path& base, const std::string& home)
{
    const fs::path homeFolder = PathFromUtf8(home);
    if (!home.empty() && IsInside(base, homeFolder))
        return Normal(homeFolder);
    return IsInside(folder, base) || Normal(folder) == Normal(base) ? Normal(base).root_path()
                                                                    : Normal(folder).parent_path();
}

std::string CannotCreateFolder(const fs::path& folder, const std::string& reason)
{
    return "Cannot create folder \"" + Utf8FromPath(folder) + "\". " + reason;
}

std::string CannotUseFolder(const fs::path& folder)
{
    return "Cannot use folder \"" + Utf8FromPath(folder) + "\". " + std::string(kNotOwnFolder);
}

} // namespace

std::string ProgramDataFolder(std::string_view userDataFolder)
{
    return Utf8FromPath(PathFromUtf8(userDataFolder) / kProgramDataSubfolder);
}

std::string UserDataFolder(const char* xdgDataHome, const char* home)
{
    if (xdgDataHome != nullptr && PathFromUtf8(xdgDataHome).is_absolute())
        return xdgDataHome;
    if (home != nullptr && *home != '\0')
        return Utf8FromPath(PathFromUtf8(home) / ".local/share");
    return {};
}

std::string MissingHomeFolder(const std::string& home)
{
    return "Your home folder \"" + home + "\" does not exist.";
}

FileError MakeUserFolder(const std::string& folder, const std::string& base, const std::string& home)
{
    const fs::path anchor = AnchorOf(PathFromUtf8(folder), PathFromUtf8(base), home);
    std::error_code error;
    if (!fs::is_directory(anchor, error))
        return MissingHomeFolder(Utf8FromPath(anchor));
    fs::path made = anchor;
    for (const fs::path& part : Normal(PathFromUtf8(folder)).lexically_relative(anchor)) {
        if (part.empty() || part == ".")
            continue;
        made /= part;
        // Each folder made here is the user's alone, whichever program makes
        // it first. Something else of that name fails the next folder made
        // inside it, or, in the folder's own place, the file written there.
        const os::MadeFolder result = os::MakeOwnFolder(Utf8FromPath(made));
        if (result.Error)
            return CannotCreateFolder(made, *result.Error);
    }
    return CheckOwnFolders(folder, base);
}

FileError CheckOwnFolders(const std::string& folder, const std::string& base)
{
    const fs::path baseFolder = Normal(PathFromUtf8(base));
    fs::path inside = baseFolder;
    for (const fs::path& part : Normal(PathFromUtf8(folder)).lexically_relative(baseFolder)) {
        if (part.empty() || part == "." || part == "..")
            return std::nullopt; // not inside the place
        inside /= part;
        std::error_code error;
        if (!fs::is_directory(inside, error))
            return std::nullopt; // missing, or no folder: whatever is written there fails
        if (!os::IsOwnFolder(Utf8FromPath(inside)))
            return CannotUseFolder(inside);
    }
    return std::nullopt;
}

} // namespace tamsel
