/*
 * Lists the regular files of one folder whose names fit a wildcard mask, and turns a listed file
 * back into a path. An entry passes the mask test, is split into name and extension, and joins a
 * list that is sorted at the end. ListFiles runs the same code and drops the error.
 */
#include "core/category_files.h"

#include "core/text_rules.h"
#include "core/utf8_path.h"

#include <algorithm>
#include <filesystem>

namespace tamsel {
namespace fs = std::filesystem;
namespace {

bool MatchesMask(std::string_view name, std::string_view mask)
{
    if (mask.empty())
        return name.empty();
    if (mask.front() == '*') {
        // The star may take nothing or the whole rest, hence "<=": "a*" matches "a" as well as
        // "abc".
        for (std::size_t skip = 0; skip <= name.size(); ++skip) {
            if (MatchesMask(name.substr(skip), mask.substr(1)))
                return true;
        }
        return false;
    }
    if (name.empty())
        return false;
    if (mask.front() != '?' && LowerAscii(mask.front()) != LowerAscii(name.front()))
        return false;
    return MatchesMask(name.substr(1), mask.substr(1));
}

CategoryFile SplitExtension(const std::string& fileName)
{
    const std::size_t dot = fileName.rfind('.');
    // Just the last dot splits: "a.b.txt" gives "a.b" and ".txt". The dot stays with the
    // extension, so joining both restores the name.
    if (dot == std::string::npos)
        return {fileName, {}};
    return {fileName.substr(0, dot), fileName.substr(dot)};
}

} // namespace

std::string NameList::Path() const
{
    return Utf8FromPath(PathFromUtf8(Folder) / PathFromUtf8(File.FileName()));
}

FolderListing ListFilesOrReason(std::string_view folder, std::string_view mask)
{
    FolderListing listing;
    const std::string_view trimmed = TrimBlankAndControl(folder);
    if (trimmed.empty())
        return listing;
    std::error_code error;
    fs::directory_iterator entries(PathFromUtf8(trimmed), error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const std::string fileName = Utf8FromPath(entries->path().filename());
        std::error_code vanished; // a file removed meanwhile is simply not listed
        if (entries->is_regular_file(vanished) && MatchesMask(fileName, mask))
            listing.Files.push_back(SplitExtension(fileName));
    }
    // A failed increment() also ends the loop, so files gathered before it are dropped rather than
    // passed off as a full listing.
    if (error)
        return {{}, error};
    std::ranges::stable_sort(listing.Files, LessNoCase{},
                             [](const CategoryFile& f) { return std::string_view(f.Name); });
    return listing;
}

std::vector<CategoryFile> ListFiles(std::string_view folder, std::string_view mask)
{
    return ListFilesOrReason(folder, mask).Files;
}

} // namespace tamsel
