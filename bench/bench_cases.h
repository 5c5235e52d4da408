#pragma once

#include <array>
#include <string>
#include <string_view>

// The texts every benchmark family runs with. A benchmark is named
// "<family>/<label>", so a search and its baseline share the label.
namespace tamsel::bench {

struct TextCase {
    std::string_view Label;
    std::string_view Text;
};

inline constexpr std::string_view kExactFamily = "Exact";
inline constexpr std::string_view kRelatedFamily = "Related";
inline constexpr std::string_view kContainFamily = "Contain";
inline constexpr std::string_view kListEverythingFamily = "ListEverything";
inline constexpr std::string_view kLookupFamily = "FindEntryOfName";
inline constexpr std::string_view kNamesFindFamily = "NamesScan.find";
inline constexpr std::string_view kNamesMemmemFamily = "NamesScan.memmem";
inline constexpr std::string_view kMeaningsFindFamily = "MeaningsScan.find";
inline constexpr std::string_view kMeaningsMemmemFamily = "MeaningsScan.memmem";
inline constexpr std::string_view kSoundsLikeFamily = "SoundsLike";
inline constexpr std::string_view kSoundsLikeScanFamily = "SoundsLikeScan.find";
inline constexpr std::string_view kSpellingsLineFamily = "SpellingsLine";

// "inside_number" ends inside a homonym number, whose names do not stand
// together in the list order and are sorted after they are found.
inline constexpr std::array<TextCase, 4> kExactTexts{{
    {"one_letter", "a"},
    {"short", "aaron"},
    {"long", "christopher"},
    {"inside_number", "anna [1"},
}};

// "none" matches nothing: the whole buffer is scanned, and its first letter
// is a common one so the scan stops often to compare.
inline constexpr std::array<TextCase, 3> kNameTexts{{
    {"short", "an"},
    {"long", "abel-beth"},
    {"none", "eqxz"},
}};

inline constexpr std::array<TextCase, 3> kMeaningTexts{{
    {"short", "an"},
    {"long", "worshipper, devoted"},
    {"none", "eqxz"},
}};

// Sounds Like reads the entries of the text's keys, then ranks every name
// heard alike: "anna" and "jenny", whose frames (N, J N) many names share,
// are heard like some 800 names, "allan" like some 650.
inline constexpr std::array<TextCase, 5> kSoundsLikeTexts{{
    {"jeffrey", "jeffrey"},
    {"anna", "anna"},
    {"long", "christopher"},
    {"allan", "allan"},
    {"jenny", "jenny"},
}};

// The spellings line beside a meaning: the nearest other spellings of a
// dictionary name.
inline constexpr std::array<TextCase, 3> kSpellingsLineNames{{
    {"jeffrey", "Jeffrey [1]"},
    {"anna", "Anna [1]"},
    {"allan", "Allan [1]"},
}};

// A name late in the longest table (A) and one in a short table (X).
inline constexpr std::array<TextCase, 2> kLookupNames{{
    {"late_in_A", "Azzur"},
    {"short_table", "Xyza"},
}};

std::string BenchmarkName(std::string_view family, std::string_view label);

} // namespace tamsel::bench
