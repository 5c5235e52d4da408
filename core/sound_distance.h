#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tamsel {

// Distances between spellings count in quarters of a letter changed.
inline constexpr std::size_t kSoundDistanceLetter = 4;

// How many letters (in quarters) turn one spelling of FoldForSound into the
// other, where the changes that keep a name's sound cost less than a letter:
// - a quarter: a spelling of one sound for another (C K CK CH Q; F PH;
//   T TH; X KS CS CKS; I Y; AI AY; AU AW; before a vowel J GI GE; at a
//   word's start before a vowel the Irish SE SI for SH; between vowels S
//   Z, as the S there is voiced: Isaiah Izaiah), a letter written
//   twice or once, an E left silent at a word's end after a consonant, an H
//   that changes no sound (after a vowel and before none, or after R K G D
//   J), and at a word's end the spellings of its "ee" (Y, I, IE, EY, EE,
//   EA, EIGH);
// - a half: two letters swapped (Kirsten Kristen), A for AI or AY, and
//   the spellings of one vowel sound: of "ee" EE EA IE EI I Y (Ameer Amir),
//   of "ay" AI AY AE EI EY E (Elena Elayna), of "oo" OO OU U, of "aw" AU
//   AW O (Lauren Loren); before R and a vowel AR ER AIR AER AAR YR, which
//   English says alike (Erin Arin); before a vowel SH SI CI (Alicia
//   Alisha); the breath KH CH H (Chaim Haim); at a word's start before a
//   vowel the Spanish J X H (Javier Xavier); the J of German, Nordic and
//   Slavic spellings for Y (Jelena Yelena), after a vowel for I (Andrej
//   Andrei); an H put in or left out
//   before a word's first vowel (Helena Elena);
//   a vowel for a vowel after a word's first vowels, where a name is
//   mostly unstressed (Devin Devon, Omar Omer);
// - three quarters: a vowel for a vowel, S for C or Z, F for V or PH, B
//   for V, G for J, K for Q, X for Z; a vowel, H or W put in or left out;
// - a whole letter: any other change, and an S for a Z that begins a word,
//   where the two are heard apart (Sara Zara);
// - a letter and a half: a vowel put in or left out at a word's end after a
//   consonant, a syllable of its own (Erin Erina).
std::size_t SoundSpellingDistance(std::string_view a, std::string_view b);

// A text read once and measured against many names, as a search does.
class SoundDistanceMeter {
public:
    // The text is read where it stands: it must outlive the meter.
    explicit SoundDistanceMeter(std::string_view text);

    // SoundSpellingDistance(text, name), or any value above `limit` once the
    // name is sure to be farther than that.
    std::size_t DistanceTo(std::string_view name, std::size_t limit);

private:
    // Where a spelling of one sound ends in a text: its group, which of the
    // group's spellings, how many letters.
    struct Spelling {
        std::uint8_t Group;
        std::uint8_t Which;
        std::uint8_t Length;
    };

    // A text as the measure reads it.
    struct Letters {
        std::string_view Text;
        std::vector<std::uint8_t> InsertCost;   // of each letter
        std::vector<std::uint8_t> Unstressed;   // 1 for a vowel after its word's first vowels
        std::vector<Spelling> Spellings;        // those ending at each letter's end, in order
        std::vector<std::uint32_t> FirstEnding; // per end 0..size: first of its Spellings, then one past the last

        void Read(std::string_view text);
    };

    std::size_t& At(std::size_t i, std::size_t j) { return cells_[i * width_ + j]; }
    std::size_t Cell(std::size_t i, std::size_t j);
    std::size_t Respellings(std::size_t i, std::size_t j);

    Letters text_;
    Letters name_;
    std::size_t width_ = 0;
    std::vector<std::size_t> cells_;
};

} // namespace tamsel
