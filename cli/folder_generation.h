#pragma once

#include "cli/console.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tamsel::cli {

struct FolderRequest {
    // Without a folder, the lists of every name-list folder the desktop
    // program reads are drawn from.
    std::optional<std::string_view> Folder;
    std::vector<std::string_view> Categories; // list names, the file names without ".txt"
    int Draws = 20;
    std::optional<std::uint32_t> Seed;
};

// Draws from the pool of the chosen name-list files and prints the names.
// An unknown list name is a usage mistake (exit 2); a folder that cannot be
// read, an unreadable file or a pool without names is a failure (exit 1).
int RunFolderGeneration(const FolderRequest& request, const Console& console);

} // namespace tamsel::cli
