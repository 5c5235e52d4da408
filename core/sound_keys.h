#pragma once

#include "core/double_metaphone.h"

#include <cstddef>
#include <string_view>

namespace tamsel {

// The sound keys the dictionary is searched by: Double Metaphone keys cut
// at 6 characters rather than the published 4, so that long names of one
// beginning ("Christopher", "Christina") do not all sound alike.
inline constexpr std::size_t kSoundKeyLength = 6;

inline MetaphoneKeys SoundKeysOf(std::string_view windows1252Text)
{
    return DoubleMetaphone(windows1252Text, kSoundKeyLength);
}

} // namespace tamsel
