#pragma once

#include <string>
#include <string_view>

namespace tamsel {

// The value of `key` in `section` of INI text, with the blanks around it
// removed; `defaultValue` when the section or the key is missing. Section
// and key names match without regard to letter case; the first match wins;
// any other line is ignored.
std::string ReadIniString(std::string_view iniText, std::string_view section, std::string_view key,
                          std::string_view defaultValue);

} // namespace tamsel
