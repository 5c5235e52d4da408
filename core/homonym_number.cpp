/*
 * Strips a trailing bracketed number from an entry name, and gives the trimmed name back whole
 * when the ending is anything else.
 */
#include "core/homonym_number.h"

#include "core/text_rules.h"

#include <algorithm>

namespace tamsel {

std::string_view WithoutHomonymNumber(std::string_view entryName) noexcept
{
    std::string_view name = TrimBlankAndControl(entryName);
    if (name.empty() || name.back() != ']')
        return name;
    const std::size_t open = name.rfind(" [");
    if (open == std::string_view::npos)
        return name;
    // Leaves out " [" and the final bracket: in "Anna [2]" open is 4 and the size 8, so one
    // character is taken from index 6.
    const std::string_view number = name.substr(open + 2, name.size() - open - 3);
    if (number.empty() || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
        return name;
    return TrimBlankAndControl(name.substr(0, open));
}

} // namespace tamsel
