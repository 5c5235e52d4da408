#pragma once

#include <cstdint>
#include <string_view>

namespace tamsel::cli {

// The decimal number an option gave, which must lie in [lowest, highest];
// anything else (signs, blanks, other characters) is a UsageError naming the option.
int ParseNumberInRange(std::string_view option, std::string_view value, int lowest, int highest);

// A seed: any decimal number that fits in 32 bits unsigned.
std::uint32_t ParseSeed(std::string_view option, std::string_view value);

} // namespace tamsel::cli
