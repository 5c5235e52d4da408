#pragma once

#include <string_view>

namespace tamsel {

// The name an entry is spelt as, without the " [n]" number that tells
// homonyms apart and without blanks and control characters at its ends:
// "Anna [2]" and "Ridgley " give "Anna" and "Ridgley".
std::string_view WithoutHomonymNumber(std::string_view entryName) noexcept;

} // namespace tamsel
