#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tamsel {

constexpr int kCategoryCount = 124;

// One origin category: its flag position in the search options, the name of
// its box in the options dialog, its caption, and the string an entry's
// Origin holds ("( " + caption + " )").
struct OriginCategory {
    int Index;
    std::string_view CheckBoxName;
    std::string_view Caption;
    std::string_view String;
};

std::span<const OriginCategory> OriginCategories() noexcept;

// Both look-ups compare whole texts without regard to letter case.
std::optional<int> FindCategoryByCaption(std::string_view caption);
std::optional<int> CategoryIndexOfOrigin(std::string_view origin);

} // namespace tamsel
