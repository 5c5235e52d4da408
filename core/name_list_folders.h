#pragma once

#include "core/category_files.h"
#include "core/user_folders.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel {

// The files the category-file generator lists in each of its folders.
constexpr std::string_view kNameListMask = "*.txt";

// Where the name lists are looked for, in the order MergeNameLists takes
// them: the "Name" folder beside the program (a build tree or a portable
// folder), the one an installation puts in share/tamsel/Name under the
// program's prefix, and last the user's own in `userDataFolder`, so that the
// user's lists win. Without a user data folder the user has no folder.
std::vector<std::string> NameListFolders(std::string_view programFolder, std::string_view userDataFolder);

// The user's own "Name" folder inside a per-user data folder.
std::string UserNameFolder(std::string_view userDataFolder);

// The name lists of every folder that can be listed, sorted as ListFiles
// sorts. A list in a later folder replaces the lists of the same name (letter
// case aside) from earlier folders; within one folder every list stays.
// Folders that are missing, or no folders, or cannot be read add nothing.
std::vector<NameList> MergeNameLists(std::span<const std::string> folders);

} // namespace tamsel
