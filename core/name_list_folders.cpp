#include "core/name_list_folders.h"

#include "core/text_rules.h"
#include "core/utf8_path.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

namespace tamsel {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kNameFolder = "Name";
constexpr std::string_view kInstalledNameFolder = "../share/tamsel/Name";

// Lists are told apart by name, letter case aside; a set of the lowered names
// keeps the merge linear however many lists each folder holds.
void ReplaceByLaterFolder(std::vector<NameList>& lists, std::vector<NameList> later)
{
    std::unordered_set<std::string> laterNames;
    laterNames.reserve(later.size());
    for (const NameList& list : later)
        laterNames.insert(LowerAscii(list.File.Name));
    std::erase_if(lists,
                  [&laterNames](const NameList& list) { return laterNames.contains(LowerAscii(list.File.Name)); });
    std::ranges::move(later, std::back_inserter(lists));
}

} // namespace

std::string UserNameFolder(std::string_view userDataFolder)
{
    return Utf8FromPath(PathFromUtf8(ProgramDataFolder(userDataFolder)) / kNameFolder);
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
