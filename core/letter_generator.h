#pragma once

#include "core/name_tables.h"
#include "core/random_source.h"

#include <array>
#include <string_view>
#include <vector>

namespace tamsel {

constexpr int kMaxPasses = 300;
constexpr int kLetterQ = 'Q' - 'A';
constexpr int kLetterX = 'X' - 'A';

struct GenderChoice {
    bool Boy = true;
    bool Girl = true;
    bool BoyAndGirl = true;

    bool Any() const { return Boy || Girl || BoyAndGirl; }
};

struct LetterGeneration {
    std::vector<std::string_view> Names;    // sorted as the generated-names list shows them
    std::array<bool, kLetterCount> Letters; // the letter boxes afterwards (Q and X may be cleared)
};

// Each pass reseeds the source and draws, for every picked letter from A to
// Z, one name uniformly among that letter's entries of a chosen gender
// class. Choosing "Boy & Girl" unpicks Q and X, whose tables hold none. With
// no class chosen nothing can qualify and no name is drawn.
LetterGeneration GenerateFromLetters(const std::array<bool, kLetterCount>& letters, GenderChoice genders, int passes,
                                     RandomSource& random);

} // namespace tamsel
