#pragma once

// The reference the fast search filter is checked against. The search tests
// each entry through tag bits and category numbers made at build time; this
// filter does it the plain way, with lists of gender tags and category
// strings looked up in the meaning and the origin, so that the tests and the
// fuzz target can compare the two under any options.

#include "core/name_entry.h"
#include "core/search_options.h"

#include <span>
#include <string_view>
#include <vector>

namespace tamsel::test {

// The two lists a search derives from the options.
struct SearchFilter {
    std::vector<std::string_view> SearchTags;
    std::vector<std::string_view> SearchCategories;
};

SearchFilter BuildSearchFilter(const SearchOptions& options);

// The gender test (one tag of the list occurs in the meaning, case-sensitive)
// and the origin test (the origin equals one category string, letter case
// aside). An empty list passes nothing.
bool MatchesFilter(std::span<const std::string_view> searchTags, std::span<const std::string_view> searchCategories,
                   const NameEntry& entry);

// Whether the entry's class text equals one of `classes`, letter case aside.
bool IsGenderClassIn(const NameEntry& entry, std::span<const std::string_view> classes) noexcept;

} // namespace tamsel::test
