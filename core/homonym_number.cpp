#include "core/homonym_number.h"

#include "core/text_rules.h"

#include <algorithm>

namespace tamsel {

namespace {

// The dictionary marks a homonym with its number in brackets after a blank
// ("Anna [2]"); a few marks are typed with the brackets misplaced ("Daisy
// []1", "Laban 1[]", "Odile [2]["). A last word of digits and brackets, with
// at least one of each, is such a mark.
bool IsHomonymMark(std::string_view word) noexcept
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isBracket = [](char c) { return c == '[' || c == ']'; };
    return std::ranges::all_of(word, [&](char c) { return isDigit(c) || isBracket(c); }) &&
           std::ranges::any_of(word, isDigit) && std::ranges::any_of(word, isBracket);
}

} // namespace

std::string_view WithoutHomonymNumber(std::string_view entryName) noexcept
{
    const std::string_view name = TrimBlankAndControl(entryName);
    const std::size_t blank = name.rfind(' ');
    if (blank != std::string_view::npos && IsHomonymMark(name.substr(blank + 1)))
        return TrimBlankAndControl(name.substr(0, blank));
    return name;
}

} // namespace tamsel
