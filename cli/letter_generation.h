#pragma once

#include "cli/console.h"

#include "core/letter_generator.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tamsel::cli {

struct LetterRequest {
    std::array<bool, kLetterCount> Letters{};
    GenderChoice Genders;
    int Passes = 5;
    std::optional<std::uint32_t> Seed;
};

// The letters picked by a text such as "abq"; any byte that is no letter
// A-Z or a-z, or a text with none, is a UsageError.
std::array<bool, kLetterCount> ParseLetters(std::string_view text);

// Prints the drawn names, and a note on the error stream for picked letters
// the generator skipped.
int RunLetterGeneration(const LetterRequest& request, const Console& console);

} // namespace tamsel::cli
