#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tamsel {

// The two keys of Lawrence Philips' Double Metaphone: the primary key is the
// likeliest English reading of a name, the alternate one a reading of
// another tongue it may come from ("Schmidt" XMT and SMT). Without a second
// reading both keys are equal. Key letters: the consonants
// B F H J K L M N P R S T X (as "sh"), 0 (as "th"), and A for a vowel that
// begins the name.
struct MetaphoneKeys {
    std::string Primary;
    std::string Alternate;

    bool operator==(const MetaphoneKeys&) const = default;
};

// Keys of at most `maxLength` characters (the published algorithm cuts them
// at 4) of a Windows-1252 text, read through FoldForSound.
MetaphoneKeys DoubleMetaphone(std::string_view windows1252Text, std::size_t maxLength = 4);

} // namespace tamsel
