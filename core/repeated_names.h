#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace tamsel {

// Of a sorted list, every item equal to the one before it (letter case
// aside), in its own letter case: a name that stands k times gives k - 1.
std::vector<std::string_view> RepeatedNames(std::span<const std::string_view> sortedItems);

} // namespace tamsel
