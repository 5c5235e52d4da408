#pragma once

#include "core/name_entry.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace tamsel {

enum class GenderClass : std::uint8_t { None, Boy, Girl, BoyAndGirl };

// "Boy", "Girl", "Boy & Girl", or empty for None.
std::string_view GenderClassText(GenderClass genderClass) noexcept;

// Case-sensitive tag tests over the whole meaning; a later test overrides an
// earlier one.
GenderClass GenderClassOfMeaning(std::string_view meaning) noexcept;

std::string_view GenderClassOf(const NameEntry& entry) noexcept;

} // namespace tamsel
