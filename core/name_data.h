#pragma once

// The dictionary as constant tables, generated at build time from the name
// asset (see data/generate_name_data.cpp). Entries are numbered in table
// order, A to Z; everything below is indexed by that number.

#include "core/name_entry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tamsel::data {

// Which of the search's gender tags an entry's meaning holds.
enum TagBit : std::uint8_t {
    kHoldsBoyTag = 1,       // "[B]"
    kHoldsGirlTag = 2,      // "[G]"
    kHoldsBoyGirlTag = 4,   // "[B][G]"
    kHoldsFirstSenseBoy = 8 // "1. [B]"
};

extern const std::size_t kEntryCount;
extern const std::array<std::uint32_t, 27> kTableStart; // first entry of each letter, then the end

// Where an entry's texts stand in kEntryTexts, each followed by a zero byte.
struct EntryLayout {
    std::uint32_t NameAt, NameLength;
    std::uint32_t MeaningAt, MeaningLength;
    std::uint32_t OriginAt, OriginLength;
    EntryMark Mark;
};

extern const char kEntryTexts[];
extern const EntryLayout kEntryLayouts[];

// The entries as NameEntry, made from the layouts at first use.
std::span<const NameEntry> Entries();

// Lowered names and meanings, each text followed by a zero byte, in entry
// order; offset i is where entry i's text starts, offset kEntryCount the end.
extern const char kLoweredNames[];
extern const std::uint32_t kLoweredNameOffset[];
extern const char kLoweredMeanings[];
extern const std::uint32_t kLoweredMeaningOffset[];

extern const std::uint32_t kListOrder[]; // entry numbers in name order, as sorted lists show them
extern const std::uint32_t kListRank[];  // position of each entry in kListOrder
// The name at each position of kListOrder: where it stands in kEntryTexts,
// and its length.
extern const std::uint32_t kListNameAt[];
extern const std::uint8_t kListNameLength[];
// Entry numbers in plain byte order of the lowered names, where the names
// that begin with any one text stand together; in name order they need not.
extern const std::uint32_t kByteOrder[];

// The sound keys of the names (core/sound_keys.h): every distinct key once,
// in byte order, each followed by a zero byte; key i starts at offset i.
// Each entry names its primary and alternate key, and its sound skeleton
// in both readings (core/sound_skeleton.h), by number in the same list.
extern const std::size_t kSoundKeyCount;
extern const char kSoundKeyTexts[];
extern const std::uint32_t kSoundKeyOffset[];
extern const std::uint32_t kPrimarySoundKey[];
extern const std::uint32_t kAlternateSoundKey[];
extern const std::uint32_t kSkeletonSoundKey[];
extern const std::uint32_t kAlternateSkeletonSoundKey[];
// The entries that have key i, by any of those four, in entry order: from
// kSoundKeyEntries[kSoundKeyEntryOffset[i]] up to the next key's offset.
extern const std::uint32_t kSoundKeyEntryOffset[];
extern const std::uint32_t kSoundKeyEntries[];

// How common each entry's spelling is among U.S. births since 1880 (both
// sexes): twice the tens' logarithm of its births rounded down, 0 for a
// spelling none was given.
extern const std::uint8_t kSpellingCommonness[];

extern const std::uint8_t kCategoryOf[];  // origin category index of each entry
extern const std::uint8_t kTagBits[];     // TagBit set of each entry
extern const std::uint8_t kGenderClass[]; // GenderClass of each entry

} // namespace tamsel::data
