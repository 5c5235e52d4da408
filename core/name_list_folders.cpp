#include "core/name_list_folders.h"

#include "core/text_rules.h"
#include "core/utf8_path.h"

#include <algorithm>
#include <filesystem>

namespace tamsel {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kNameFolder = "Name";
constexpr std::string_view kInstalledNameFolder = "../share/tamsel/Name";
constexpr std::string_view kUserNameFolder = "Korvel/Tamsel/Name";

bool SameListName(const NameList& a, const NameList& b)
{
    return EqualsNoCase(a.File.Name, b.File.Name);
}

void ReplaceByLaterFolder(std::vector<NameList>& lists, std::vector<NameList> later)
{
    std::erase_if(lists, [&later](const NameList& list) {
        return std::ranges::any_of(later, [&list](const NameList& l) { return SameListName(l, list); });
    });
    std::ranges::move(later, std::back_inserter(lists));
}

} // namespace

std::string UserNameFolder(std::string_view userDataFolder)
{
    return Utf8FromPath(PathFromUtf8(userDataFolder) / kUserNameFolder);
}

std::vector<std::string> NameListFolders(std::string_view programFolder, std::string_view userDataFolder)
{
    std::vector<std::string> folders;
    // Without a program folder both would be taken from the current folder.
    if (!programFolder.empty()) {
        const fs::path program = PathFromUtf8(programFolder);
        folders.push_back(Utf8FromPath(program / kNameFolder));
        folders.push_back(Utf8FromPath((program / kInstalledNameFolder).lexically_normal()));
    }
    if (!userDataFolder.empty())
        folders.push_back(UserNameFolder(userDataFolder));
    return folders;
}

std::string UserDataFolder(const char* xdgDataHome, const char* home)
{
    if (xdgDataHome != nullptr && PathFromUtf8(xdgDataHome).is_absolute())
        return xdgDataHome;
    if (home != nullptr && *home != '\0')
        return Utf8FromPath(PathFromUtf8(home) / ".local/share");
    return {};
}

std::vector<NameList> MergeNameLists(std::span<const std::string> folders)
{
    std::vector<NameList> lists;
    for (const std::string& folder : folders) {
        std::vector<NameList> found;
        for (CategoryFile& file : ListFiles(folder, kNameListMask))
            found.push_back({folder, std::move(file)});
        ReplaceByLaterFolder(lists, std::move(found));
    }
    std::ranges::stable_sort(lists, LessNoCase{}, [](const NameList& l) { return std::string_view(l.File.Name); });
    return lists;
}

} // namespace tamsel
