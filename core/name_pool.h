#pragma once

#include "core/random_source.h"
#include "core/text_file.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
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

// The ordinary files of `folder` whose names match `mask` ("*" and "?"
// wildcards, letter case aside), sorted by name. The folder text is trimmed
// of blanks and control characters; nothing is listed when it is empty, or
// is no folder.
std::vector<CategoryFile> ListFiles(std::string_view folder, std::string_view mask);

// Name-list files larger than this are refused rather than read.
constexpr std::size_t kMaxNameListBytes = 32u * 1024 * 1024;

// Longer lines are cut to this many bytes: no name is that long, and a file
// of one huge line would otherwise be copied whole into every draw.
constexpr std::size_t kMaxNameBytes = 255;

struct NamePool {
    std::vector<std::string> Names; // sorted, equal names kept
    FileError Error;                // set when a file could not be read; Names is then empty
};

// The names of a name-list file: its lines (at CR LF, LF or CR), each cut
// to kMaxNameBytes.
std::vector<std::string> NameLinesOf(std::string_view bytes);

// Sorts the lines, then trims blanks and control characters from both ends of
// the whole text they make: blank lines fall away, the first name loses its
// leading and the last its trailing blanks.
std::vector<std::string> PoolFromLines(std::vector<std::string> lines);

// Reads the lines of the given files of `folder` (trimmed as ListFiles
// trims it, each line cut to kMaxNameBytes) into a pool. Files that no
// longer exist are skipped; a file that exists but cannot be read stops the
// build with an error and an empty pool.
NamePool BuildNamePool(const std::string& folder, std::span<const CategoryFile> files);

// Reseeds once, then draws `count` names uniformly from the pool (a name that
// stands k times is k times as likely); sorted. An empty pool draws nothing.
std::vector<std::string> DrawFromPool(std::span<const std::string> pool, int count, RandomSource& random);

} // namespace tamsel
