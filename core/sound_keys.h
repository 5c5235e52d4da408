#pragma once

#include "core/double_metaphone.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tamsel {

// The sound keys the dictionary is searched by: Double Metaphone keys cut
// at 6 characters rather than the published 4, so that long names of one
// beginning ("Christopher", "Christina") do not all sound alike.
inline constexpr std::size_t kSoundKeyLength = 6;

// The letters of FoldForSound as they are heard: without a D or T written
// between N and S.
std::string HeardLetters(std::string_view windows1252Text);

// The keys as above, of the letters as they are heard: a D or T written
// between N and S is left out, as "prints" sounds like "prince" and
// "Lindsey" like "Linsey" (LNS, where Double Metaphone reads LNTS).
MetaphoneKeys SoundKeysOf(std::string_view windows1252Text);

} // namespace tamsel
