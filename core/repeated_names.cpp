/*
 * Compares neighbours only, so equal names must stand together; the views returned point into the
 * caller's text.
 */
#include "core/repeated_names.h"

#include "core/text_rules.h"

namespace tamsel {

std::vector<std::string_view> RepeatedNames(std::span<const std::string_view> sortedItems)
{
    std::vector<std::string_view> repeated;
    // Starting at 1 skips empty and one-item lists.
    for (std::size_t i = 1; i < sortedItems.size(); ++i) {
        if (EqualsNoCase(sortedItems[i - 1], sortedItems[i]))
            repeated.push_back(sortedItems[i]);
    }
    return repeated;
}

} // namespace tamsel
