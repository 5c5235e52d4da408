#pragma once

#include "core/name_entry.h"
#include "core/origin_categories.h"
#include "core/popularity_filter.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace tamsel {

// The filter state of the running program; nothing saves it.
struct SearchOptions {
    bool AutoSearch = false;
    bool BoyOn = true;
    bool GirlOn = true;
    bool BoyGirlOn = true;
    std::array<bool, kCategoryCount> CategoryOn = AllCategoriesOn();
    PopularityFilter Popularity;

    static constexpr std::array<bool, kCategoryCount> AllCategoriesOn()
    {
        std::array<bool, kCategoryCount> on{};
        on.fill(true);
        return on;
    }

    bool operator==(const SearchOptions&) const = default;
};

// The options dialog's three category buttons, told apart by tag: 0 clears
// every category flag, 2 inverts each, any other tag sets them all.
void ApplyCategoryTag(std::array<bool, kCategoryCount>& categoryOn, int tag);

} // namespace tamsel
