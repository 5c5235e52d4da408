/*
 * Turns search options into plain lists of tags and category strings, and tests entries against
 * such lists by substring search and caseless comparison. The lists hold views, not copies of the
 * text; the tags point at string literals, which last as long as the program.
 */
#include "reference_filter.h"

#include "core/gender_class.h"
#include "core/origin_categories.h"
#include "core/text_rules.h"

#include <algorithm>

namespace tamsel::test {

SearchFilter BuildSearchFilter(const SearchOptions& options)
{
    SearchFilter filter;
    const auto categories = OriginCategories();
    for (std::size_t index = 0; index < categories.size(); ++index) {
        // CategoryOn and OriginCategories() share one index, so their order must agree.
        if (options.CategoryOn[index])
            filter.SearchCategories.push_back(categories[index].String);
    }
    if (options.BoyOn)
        filter.SearchTags.push_back("[B]");
    if (options.GirlOn)
        filter.SearchTags.push_back("[G]");
    // With this option alone, "[B][G]" and "1. [B]" pass but a plain "[B]" does not. With BoyOn
    // alone, all three pass, as each contains "[B]".
    if (options.BoyGirlOn) {
        filter.SearchTags.push_back("[B][G]");
        filter.SearchTags.push_back("1. [B]");
    }
    return filter;
}

bool MatchesFilter(std::span<const std::string_view> searchTags, std::span<const std::string_view> searchCategories,
                   const NameEntry& entry)
{
    const bool genderPasses = std::ranges::any_of(
        searchTags, [&](std::string_view tag) { return entry.Meaning.find(tag) != std::string_view::npos; });
    if (!genderPasses)
        return false;
    return std::ranges::any_of(searchCategories,
                               [&](std::string_view category) { return EqualsNoCase(entry.Origin, category); });
}

bool IsGenderClassIn(const NameEntry& entry, std::span<const std::string_view> classes) noexcept
{
    const std::string_view own = GenderClassOf(entry);
    return std::ranges::any_of(classes, [own](std::string_view c) { return EqualsNoCase(own, c); });
}

} // namespace tamsel::test
