#pragma once

#include "core/compiled_filter.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tamsel {

// A text needs this many letters (after FoldForSound) to be searched by
// sound; a lone letter names no sound of its own.
inline constexpr std::size_t kSoundsLikeMinLetters = 2;

// The entries whose name sounds like the text, nearest first. A name sounds
// like the text when one of its two sound keys (core/sound_keys.h) equals
// one of the text's. How near it is, counted in letters to change:
// - its spelling's distance from the text, where changes that keep the
//   sound cost less (a vowel for a vowel, C for K: 3/4; a vowel, H or W put
//   in or left out: 3/4; a doubled letter: 1/2; any other letter: 1);
// - one more when it shares only the text's alternate reading;
// - three more when the text is a name of the dictionary and the name's
//   meaning shares no telling word with that name's meanings ("Pure",
//   "Noble"), since spellings of one name mostly mean the same.
// Names farther than 2 letters and half a letter per letter of the text are
// left out; ties stand in name order, so the homonyms of a name ("Anna [1]"
// to "Anna [14]") stand together. Letter case, accents and homonym numbers
// do not count (FoldForSound).
std::vector<std::uint32_t> FindSoundsLike(std::string_view text, const CompiledFilter& filter);

} // namespace tamsel
