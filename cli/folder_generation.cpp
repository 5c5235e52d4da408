#include "cli/folder_generation.h"

#include "cli/message.h"
#include "cli/random_choice.h"

#include "core/name_pool.h"
#include "core/text_rules.h"

#include <algorithm>
#include <string>

namespace tamsel::cli {
namespace {

bool IsNamed(const CategoryFile& file, std::string_view category)
{
    return EqualsNoCase(file.Name, category);
}

bool IsListed(const std::vector<CategoryFile>& files, std::string_view category)
{
    return std::ranges::any_of(files, [category](const CategoryFile& file) { return IsNamed(file, category); });
}

std::string UnknownCategoryMessage(std::string_view category, std::string_view folder,
                                   const std::vector<CategoryFile>& files)
{
    std::string message = Concat({"no list ", Quoted(category), " in ", Quoted(folder)});
    if (files.empty())
        return message.append("; no .txt files found there");
    message.append("; the lists there are: ");
    for (std::size_t i = 0; i < files.size(); ++i)
        message.append(i == 0 ? "" : ", ").append(Quoted(files[i].Name));
    return message;
}

// Every listed file whose name is one of the chosen categories, in list order.
std::vector<CategoryFile> ChosenFiles(const std::vector<CategoryFile>& files,
                                      const std::vector<std::string_view>& categories)
{
    std::vector<CategoryFile> chosen;
    for (const CategoryFile& file : files) {
        if (std::ranges::any_of(categories, [&file](std::string_view c) { return IsNamed(file, c); }))
            chosen.push_back(file);
    }
    return chosen;
}

} // namespace

int RunFolderGeneration(const FolderRequest& request, const Console& console)
{
    // The listing trims the folder text; the pool must read from the same folder.
    const std::string folder(TrimBlankAndControl(request.Folder));
    const FolderListing listing = ListFilesOrReason(folder, "*.txt");
    if (listing.Error) {
        ReportError(console.Err, Concat({"cannot read the folder ", Quoted(folder), ": ", listing.Error.message()}));
        return kExitFailure;
    }
    const std::vector<CategoryFile>& files = listing.Files;
    for (std::string_view category : request.Categories) {
        if (!IsListed(files, category)) {
            ReportError(console.Err, UnknownCategoryMessage(category, folder, files));
            return kExitUsage;
        }
    }
    const NamePool pool = BuildNamePool(folder, ChosenFiles(files, request.Categories));
    if (pool.Error) {
        ReportError(console.Err, *pool.Error);
        return kExitFailure;
    }
    if (pool.Names.empty()) {
        ReportError(console.Err, "the chosen lists hold no names");
        return kExitFailure;
    }
    const auto random = MakeRandomSource(request.Seed);
    WriteLines(console.Out, DrawFromPool(pool.Names, request.Draws, *random));
    return kExitOk;
}

} // namespace tamsel::cli
