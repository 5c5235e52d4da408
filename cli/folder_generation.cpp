#include "cli/folder_generation.h"

#include "cli/message.h"
#include "cli/name_list_places.h"
#include "cli/random_choice.h"

#include "core/name_list_folders.h"
#include "core/name_pool.h"
#include "core/text_rules.h"

#include <algorithm>
#include <string>

namespace tamsel::cli {
namespace {

// The lists found and, for messages, where they were looked for.
struct FoundLists {
    std::vector<NameList> Lists;
    std::string Where;
};

bool IsNamed(const NameList& list, std::string_view category)
{
    return EqualsNoCase(list.File.Name, category);
}

bool IsListed(const std::vector<NameList>& lists, std::string_view category)
{
    return std::ranges::any_of(lists, [category](const NameList& list) { return IsNamed(list, category); });
}

std::string QuotedFolders(const std::vector<std::string>& folders)
{
    std::string text;
    for (std::size_t i = 0; i < folders.size(); ++i)
        text.append(i == 0 ? "" : i + 1 == folders.size() ? " or " : ", ").append(Quoted(folders[i]));
    return text;
}

std::string UnknownCategoryMessage(std::string_view category, const FoundLists& found)
{
    std::string message = Concat({"no list ", Quoted(category), " in ", found.Where});
    if (found.Lists.empty())
        return message.append("; no .txt files found there");
    message.append("; the lists there are: ");
    for (std::size_t i = 0; i < found.Lists.size(); ++i)
        message.append(i == 0 ? "" : ", ").append(Quoted(found.Lists[i].File.Name));
    return message;
}

// Every listed file whose name is one of the chosen categories, in list order.
std::vector<NameList> ChosenLists(const std::vector<NameList>& lists, const std::vector<std::string_view>& categories)
{
    std::vector<NameList> chosen;
    for (const NameList& list : lists) {
        if (std::ranges::any_of(categories, [&list](std::string_view c) { return IsNamed(list, c); }))
            chosen.push_back(list);
    }
    return chosen;
}

// The lists of the one folder asked for: one that cannot be read is reported,
// as the user named it.
std::optional<FoundLists> ListsOfFolder(std::string_view folderText, const Console& console)
{
    // The listing trims the folder text; the pool must read from the same folder.
    const std::string folder(TrimBlankAndControl(folderText));
    FolderListing listing = ListFilesOrReason(folder, kNameListMask);
    if (listing.Error) {
        ReportError(console.Err, Concat({"cannot read the folder ", Quoted(folder), ": ", listing.Error.message()}));
        return std::nullopt;
    }
    FoundLists found{{}, Quoted(folder)};
    for (CategoryFile& file : listing.Files)
        found.Lists.push_back({folder, std::move(file)});
    return found;
}

// The usual folders may well be missing: those simply add no list.
FoundLists ListsOfUsualFolders()
{
    const std::vector<std::string> folders = UsualNameListFolders();
    return {MergeNameLists(folders), QuotedFolders(folders)};
}

} // namespace

int RunFolderGeneration(const FolderRequest& request, const Console& console)
{
    std::optional<FoundLists> found = request.Folder ? ListsOfFolder(*request.Folder, console) : ListsOfUsualFolders();
    if (!found)
        return kExitFailure;
    for (std::string_view category : request.Categories) {
        if (!IsListed(found->Lists, category)) {
            ReportError(console.Err, UnknownCategoryMessage(category, *found));
            return kExitUsage;
        }
    }
    const NamePool pool = BuildNamePool(ChosenLists(found->Lists, request.Categories));
    if (pool.Error) {
        ReportError(console.Err, *pool.Error);
        return kExitFailure;
    }
    if (pool.Names.empty()) {
        ReportError(console.Err, "the chosen lists hold no names");
        return kExitFailure;
    }
    const auto random = MakeRandomSource(request.Seed);
    WriteLinesFromAFile(console, DrawFromPool(pool.Names, request.Draws, *random));
    return kExitOk;
}

} // namespace tamsel::cli
