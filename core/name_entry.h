#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tamsel {

// An entry's mark, a text of at most three characters stored inline: a
// length byte, then the characters, zero behind the last one.
struct EntryMark {
    std::uint8_t Length = 0;
    std::array<char, 3> Chars{};

    constexpr std::string_view View() const noexcept { return {Chars.data(), Length}; }
};

// One dictionary entry. The texts are constants of the program; each is
// stored with a terminating zero byte behind its last character.
struct NameEntry {
    std::string_view Name;
    std::string_view Meaning; // meaning line, a carriage return, origin line
    std::string_view Origin;  // the string of one origin category
    EntryMark Mark;
};

} // namespace tamsel
