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
// like the text when one of its sound keys equals one of the text's: either
// phonetic reading (core/sound_keys.h), or either reading of the sound skeleton
// (core/sound_skeleton.h), which hears spellings the phonetic key files
// apart. Every such name is listed; how near it sounds orders the list:
// - its spelling's distance from the text, in letters to change, where
//   changes that keep the sound cost less (SoundSpellingDistance);
// - a letter more when it shares only an alternate reading;
// - half a letter more when the text is a name of the dictionary and the
//   name's meaning shares no telling word (by its first four letters) with
//   the text's meanings, since the spellings of one name mostly mean the
//   same;
// - up to two letters less the more children were given its spelling
//   (data::kSpellingCommonness), so that of spellings heard alike the
//   common ones come first.
// The text's own spelling stands first.
// The homonyms of a name ("Anna [1]" to "Anna [14]") stand together, in
// number order, at the place of the nearest of them; names equally near
// stand in name order. Letter case, accents and homonym numbers do not
// count (FoldForSound).
std::vector<std::uint32_t> FindSoundsLike(std::string_view text, const CompiledFilter& filter);

// The spelling of a dictionary name: "Anna [2]" is "Anna".
std::string_view SpellingOfEntryName(std::string_view entryName);

// The spellings of other names heard like a name, for a line beside its
// meaning: at most `count`, nearest first as FindSoundsLike lists them,
// each given by the entry number of its first homonym; none for a name
// heard like no other.
std::vector<std::uint32_t> NearestOtherSpellings(std::string_view entryName, std::size_t count);

} // namespace tamsel
