#include "core/user_folders.h"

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
// it, else the place itself; for a folder outside both, its parent.
fs::path AnchorOf(const fs::path& folder, const fs::path& base, const std::string& home)
{
    const fs::path anchor = !home.empty() && IsInside(base, home) ? Normal(home) : Normal(base);
    return IsInside(folder, anchor) ? anchor : Normal(folder).parent_path();
}

std::string CannotCreateFolder(const fs::path& folder, const std::error_code& error)
{
    return "Cannot create folder \"" + folder.string() + "\". " + error.message();
}

} // namespace

std::string ProgramDataFolder(std::string_view userDataFolder)
{
    return (fs::path(userDataFolder) / kProgramDataSubfolder).string();
}

std::string UserDataFolder(const char* xdgDataHome, const char* home)
{
    if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute())
        return xdgDataHome;
    if (home != nullptr && *home != '\0')
        return (fs::path(home) / ".local/share").string();
    return {};
}

std::string MissingHomeFolder(const std::string& home)
{
    return "Your home folder \"" + home + "\" does not exist.";
}

FileError MakeUserFolder(const std::string& folder, const std::string& base, const std::string& home)
{
    const fs::path anchor = AnchorOf(folder, base, home);
    std::error_code error;
    if (!fs::is_directory(anchor, error))
        return MissingHomeFolder(anchor.string());
    fs::path made = anchor;
    for (const fs::path& part : Normal(folder).lexically_relative(anchor)) {
        if (part.empty() || part == ".")
            continue;
        made /= part;
        // Each folder made here is the user's alone, whichever program makes it first.
        if (fs::create_directory(made, error))
            fs::permissions(made, fs::perms::owner_all, fs::perm_options::replace, error);
        // Something else of that name is left to the file written in it,
        // whose error names that file.
        if (error == std::errc::file_exists)
            return std::nullopt;
        if (error)
            return CannotCreateFolder(made, error);
    }
    return std::nullopt;
}

} // namespace tamsel
