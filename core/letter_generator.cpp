/*
 * Draws random names letter by letter from the static name tables, limited to the chosen gender
 * classes. The letter boxes are adjusted first, then each letter is tested once for a qualifying
 * entry, and the passes draw from those that have one. Draws are kept as entry numbers until the
 * end, when they are sorted by list rank and turned into names.
 */
#include "core/letter_generator.h"

#include "core/gender_class.h"
#include "core/name_data.h"

#include <algorithm>

namespace tamsel {
namespace {

// Answers by entry number whether a class was chosen, using the class value stored in the tables
// as the array index. Those values must therefore match the enum's numbering.
class ClassChoice {
public:
    explicit ClassChoice(GenderChoice genders)
    {
        chosen_[static_cast<int>(GenderClass::Boy)] = genders.Boy;
        chosen_[static_cast<int>(GenderClass::Girl)] = genders.Girl;
        chosen_[static_cast<int>(GenderClass::BoyAndGirl)] = genders.BoyAndGirl;
    }

    bool Takes(std::size_t entryNumber) const { return chosen_[data::kGenderClass[entryNumber]]; }

    bool TakesAnyOf(std::size_t letter) const
    {
        // A letter's entries run from its own start up to, but not including, the next letter's
        // start, so the table needs one start more than there are letters.
        for (std::uint32_t n = data::kTableStart[letter]; n < data::kTableStart[letter + 1]; ++n) {
            if (Takes(n))
                return true;
        }
        return false;
    }

private:
    std::array<bool, 4> chosen_{}; // indexed by GenderClass; None is never chosen
};

// Draws from the letter's whole range and throws away entries of other classes, which keeps the
// qualifying ones equally likely. With entries 10 to 13 and just 11 and 13 qualifying, 10 or 12
// leads to another draw. At least one entry must qualify, or the loop does not end.
std::size_t DrawEntry(std::size_t letter, const ClassChoice& choice, RandomSource& random)
{
    const std::uint32_t first = data::kTableStart[letter];
    const std::size_t length = data::kTableStart[letter + 1] - first;
    for (;;) {
        const std::size_t number = first + random.Below(length);
        if (choice.Takes(number))
            return number;
    }
}

} // namespace

LetterGeneration GenerateFromLetters(const std::array<bool, kLetterCount>& letters, GenderChoice genders, int passes,
                                     RandomSource& random)
{
    LetterGeneration result{{}, letters};
    if (genders.BoyAndGirl) {
        result.Letters[kLetterQ] = false;
        result.Letters[kLetterX] = false;
    }
    const ClassChoice choice(genders);
    // A letter with no entry of a chosen class would make its draw loop
    // endless; it yields nothing instead.
    std::array<bool, kLetterCount> drawable{};
    for (std::size_t letter = 0; letter < drawable.size(); ++letter)
        drawable[letter] = result.Letters[letter] && choice.TakesAnyOf(letter);

    std::vector<std::uint32_t> drawn;
    // A negative count gives no passes, and one above kMaxPasses is cut to it. Passes are
    // independent, so the same name can be drawn again and stays in the result as a duplicate.
    for (int pass = 0; pass < std::clamp(passes, 0, kMaxPasses); ++pass) {
        random.Reseed();
        for (std::size_t letter = 0; letter < drawable.size(); ++letter) {
            if (drawable[letter])
                drawn.push_back(static_cast<std::uint32_t>(DrawEntry(letter, choice, random)));
        }
    }
    std::ranges::stable_sort(drawn, {}, [](std::uint32_t n) { return data::kListRank[n]; });
    const auto entries = AllEntries();
    for (std::uint32_t n : drawn)
        result.Names.push_back(entries[n].Name);
    return result;
}

} // namespace tamsel
