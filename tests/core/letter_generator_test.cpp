/*
 * Checks what GenerateFromLetters makes of a set of picked letters, a gender choice, a number of
 * passes and a random source. The result holds the drawn names and the letters still picked, and
 * the tests look at both. Helpers build the letter sets and count names by first letter, while the
 * class of a drawn name is looked up again through the name table. Each test makes its own sources
 * from fixed seeds, so no test depends on the draws of another.
 */
#include "core/gender_class.h"
#include "core/letter_generator.h"
#include "core/name_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace tamsel {
namespace {

using Letters = std::array<bool, kLetterCount>;

// Takes upper-case A to Z only: the letter minus 'A' is the index, so 'Q' sets slot 16, and
// anything else would index outside the array.
Letters Picked(std::string_view letters)
{
    Letters picked{};
    for (char c : letters)
        picked[static_cast<std::size_t>(c - 'A')] = true;
    return picked;
}

Letters AllLetters()
{
    Letters all;
    all.fill(true);
    return all;
}

// Expects no empty name, since front() needs a first character.
std::map<char, int> CountByLetter(const std::vector<std::string_view>& names)
{
    std::map<char, int> counts;
    for (std::string_view name : names)
        ++counts[name.front()];
    return counts;
}

TEST(LetterGenerator, EveryPassGivesOneNameOfAChosenClassPerLetter)
{
    struct Case {
        const char* what;
        GenderChoice genders;
        std::string_view allowedClasses[3];
    };
    // Slots of allowedClasses left out stay empty views, so a name without a class from the row
    // fails the count.
    const Case cases[] = {
        {"boys", {true, false, false}, {"Boy"}},
        {"girls", {false, true, false}, {"Girl"}},
        {"boys and girls", {true, true, false}, {"Boy", "Girl"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeededRandomSource random(11);
        const LetterGeneration generated = GenerateFromLetters(Picked("ABQX"), c.genders, 7, random);
        EXPECT_EQ(CountByLetter(generated.Names), (std::map<char, int>{{'A', 7}, {'B', 7}, {'Q', 7}, {'X', 7}}));
        for (std::string_view name : generated.Names) {
            const std::string_view genderClass = GenderClassOf(*FindEntryOfName(name));
            EXPECT_TRUE(std::ranges::count(c.allowedClasses, genderClass) == 1) << name << " " << genderClass;
        }
        EXPECT_EQ(generated.Letters, Picked("ABQX"));
    }
}

TEST(LetterGenerator, BoyAndGirlUnpicksQAndX)
{
    SeededRandomSource random(3);
    // One pass over 26 letters, less Q and X, gives the 24 names expected below.
    const LetterGeneration generated = GenerateFromLetters(AllLetters(), {false, false, true}, 1, random);
    EXPECT_EQ(generated.Names.size(), 24u);
    for (std::string_view name : generated.Names)
        EXPECT_EQ(GenderClassOf(*FindEntryOfName(name)), "Boy & Girl") << name;
    Letters expected = AllLetters();
    expected[kLetterQ] = expected[kLetterX] = false;
    EXPECT_EQ(generated.Letters, expected);

    // With every class chosen Q and X are unpicked all the same.
    SeededRandomSource again(3);
    EXPECT_EQ(GenerateFromLetters(Picked("Q"), {}, 5, again).Names.size(), 0u);
}

TEST(LetterGenerator, FullRunIsSortedAndKeepsRepeats)
{
    SeededRandomSource random(5);
    const LetterGeneration generated = GenerateFromLetters(AllLetters(), {true, true, false}, 300, random);
    // 26 letters times 300 passes.
    EXPECT_EQ(generated.Names.size(), 7800u);
    EXPECT_TRUE(std::ranges::is_sorted(generated.Names, NameOrderLess{}));
    // Equal names are neighbours only because the list is sorted, so comparing neighbours is
    // enough to find a repeat.
    EXPECT_NE(std::ranges::adjacent_find(generated.Names), generated.Names.end()) << "7,800 draws repeat a name";
}

TEST(LetterGenerator, NothingToDrawEndsWithNoNames)
{
    SeededRandomSource random(1);
    EXPECT_TRUE(GenerateFromLetters(AllLetters(), {false, false, false}, 300, random).Names.empty());
    EXPECT_TRUE(GenerateFromLetters(Letters{}, {}, 300, random).Names.empty());
}

TEST(LetterGenerator, ReseedsOncePerPass)
{
    struct CountingSource : SeededRandomSource {
        CountingSource() : SeededRandomSource(9) {}
        // Counts without calling the base, so the seeded sequence just runs on. Two letters in 12
        // passes must give 12 calls, not 24.
        void Reseed() override { ++reseeds; }
        int reseeds = 0;
    } random;
    GenerateFromLetters(Picked("AB"), {}, 12, random);
    EXPECT_EQ(random.reseeds, 12);
}

TEST(LetterGenerator, SameSeedSameNames)
{
    // Two sources are needed, because drawing from one moves it on.
    SeededRandomSource first(42), second(42);
    EXPECT_EQ(GenerateFromLetters(Picked("MN"), {}, 20, first).Names,
              GenerateFromLetters(Picked("MN"), {}, 20, second).Names);
}

} // namespace
} // namespace tamsel
