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
// one of the text's, and it sounds near enough:
// - how far it sounds: its spelling's distance from the text, in letters to
//   change, where changes that keep the sound cost less
//   (SoundSpellingDistance), and one letter more when it shares only the
//   text's alternate reading;
// - names farther than a quarter of a letter per letter of the text (a
//   letter and a quarter at least) are left out.
// The list stands in order of that distance, and three letters farther back
// the names whose meaning shares no telling word (by its first four
// letters) with the meanings of the text when the text is a name of the
// dictionary, since the spellings of one name mostly mean the same ("Pure",
// "Noble"). Ties stand in name order, so the homonyms of a name ("Anna [1]"
// to "Anna [14]") stand together. Letter case, accents and homonym numbers
// do not count (FoldForSound).
std::vector<std::uint32_t> FindSoundsLike(std::string_view text, const CompiledFilter& filter);

} // namespace tamsel
