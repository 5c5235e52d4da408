#pragma once

#include <cstddef>
#include <string_view>

namespace tamsel {

// Distances between spellings count in quarters of a letter changed.
inline constexpr std::size_t kSoundDistanceLetter = 4;

// How many letters (in quarters) turn one spelling of FoldForSound into the
// other, where the changes that keep a name's sound cost less than a letter:
// - a quarter: a spelling of one sound for another (PH F, CH K or C, CK K
//   or C, TH T, X KS, C K, Y I; AY AI), a letter written twice or once, and
//   at a word's end the spellings of its "ee" (Y, I, IE, EY, EE, EA, EIGH);
// - a half: two letters swapped (Kirsten Kristen), A for AI or AY;
// - three quarters: a vowel for a vowel, S for C or Z, F for V, G for J,
//   K for Q, X for Z; a vowel, H or W put in or left out;
// - a whole letter: any other change.
std::size_t SoundSpellingDistance(std::string_view a, std::string_view b);

} // namespace tamsel
