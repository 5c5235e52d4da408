#include "core/search_options.h"

#include "core/text_rules.h"

#include <algorithm>

namespace tamsel {
namespace {

// The category list puts Aramaic before Arabic and Asian before Assyrian;
// the order decides nothing, it is only how the list has always read.
std::vector<int> CategoryListOrder()
{
    std::vector<int> order;
    for (int i = 0; i < kCategoryCount; ++i)
        order.push_back(i);
    std::swap(order[6], order[7]);   // Arabic, Aramaic
    std::swap(order[10], order[11]); // Assyrian, Asian
    return order;
}

} // namespace

SearchFilter BuildSearchFilter(const SearchOptions& options)
{
    SearchFilter filter;
    const auto categories = OriginCategories();
    for (int index : CategoryListOrder()) {
        if (options.CategoryOn[static_cast<std::size_t>(index)])
            filter.SearchCategories.push_back(categories[static_cast<std::size_t>(index)].String);
    }
    if (options.BoyOn)
        filter.SearchTags.push_back("[B]");
    if (options.GirlOn)
        filter.SearchTags.push_back("[G]");
    if (options.BoyGirlOn) {
        filter.SearchTags.push_back("[B][G]");
        filter.SearchTags.push_back("1. [B]");
    }
    return filter;
}

bool MatchesFilter(std::span<const std::string_view> searchTags, std::span<const std::string_view> searchCategories,
                   const TNameEntry& entry)
{
    const bool genderPasses = std::ranges::any_of(
        searchTags, [&](std::string_view tag) { return entry.Meaning.find(tag) != std::string_view::npos; });
    if (!genderPasses)
        return false;
    return std::ranges::any_of(searchCategories,
                               [&](std::string_view category) { return EqualsNoCase(entry.Origin, category); });
}

void ApplyCategoryTag(std::array<bool, kCategoryCount>& categoryOn, int tag)
{
    for (bool& on : categoryOn)
        on = tag == 0 ? false : tag == 2 ? !on : true;
}

} // namespace tamsel
