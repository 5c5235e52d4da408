#pragma once

#include "core/atomic_file.h"
#include "core/favourite_names.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel {

// A list handed over to compare with may be any list of names: a
// favourites file, a copy saved from the Favourites page, or a name list.
constexpr std::size_t kMaxShortlistFileBytes = 32u * 1024 * 1024;

// Reads another person's list, in any encoding ShortlistTextToUtf8 takes,
// as favourites with their stars. On failure `shortlist` keeps what it held
// and the error names the file and the reason. The file is only read.
FileError LoadShortlist(const std::string& path, FavouriteNames& shortlist);

// A name of two lists compared and each person's stars on it; none where the
// name is not on that person's list.
struct ComparedName {
    std::string Name; // UTF-8, as the list that has it spells it (mine first)
    std::optional<int> MyStars;
    std::optional<int> TheirStars;

    int StarsAddedUp() const { return MyStars.value_or(0) + TheirStars.value_or(0); }
    bool operator==(const ComparedName&) const = default;
};

// Two people's lists side by side, each part ordered by the stars added up
// (most first), then by the name order.
struct ShortlistComparison {
    std::vector<ComparedName> Both;
    std::vector<ComparedName> OnlyMine;
    std::vector<ComparedName> OnlyTheirs;
};

// Names are the same when they are spelt the same, letter case aside, once
// each is read as UTF-8 (NameTextToUtf8) and without its homonym number:
// "Anna [1]", "Anna [2]" and "anna" are all the name Anna. Where a list holds
// a name more than once, the spelling with the most stars (of equal ones,
// the first in name order) stands for it.
ShortlistComparison CompareShortlists(const FavouriteNames& mine, const FavouriteNames& theirs);

} // namespace tamsel
