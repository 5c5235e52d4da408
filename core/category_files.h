#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tamsel {

// A category file as listed: the name shown (the file name without its
// extension) and the extension it was found with, so that the file is found
// again on a file system that tells letter case apart.
struct CategoryFile {
    std::string Name;
    std::string Extension;

    std::string FileName() const { return Name + Extension; }
    bool operator==(const CategoryFile&) const = default;
};

// A category file and the folder it was found in, for lists gathered from
// several folders.
struct NameList {
    std::string Folder;
    CategoryFile File;

    std::string Path() const;
    bool operator==(const NameList&) const = default;
};

// The ordinary files of `folder` whose names match `mask` ("*" and "?"
// wildcards, letter case aside), sorted by name. The folder text is trimmed
// of blanks and control characters; nothing is listed when it is empty, or
// is no folder.
std::vector<CategoryFile> ListFiles(std::string_view folder, std::string_view mask);

struct FolderListing {
    std::vector<CategoryFile> Files;
    std::error_code Error; // why the folder could not be listed; Files is then empty
};

// As ListFiles, and tells why a folder (other than an empty folder text)
// could not be listed: missing, no folder, unreadable, a loop of links.
FolderListing ListFilesOrReason(std::string_view folder, std::string_view mask);

} // namespace tamsel
