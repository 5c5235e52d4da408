#include "core/name_tables.h"
#include "core/search.h"
#include "reference_filter.h"
#include "sound_family_figures.h"

#include "table_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>

namespace tamsel {
namespace {

using test::PrintTo;

using Names = std::vector<std::string_view>;

Names SoundsLike(std::string_view text, const SearchOptions& options = {})
{
    return Search(text, SearchMethod::SoundsLike, options);
}

Names FirstOf(const Names& names, std::size_t count)
{
    return Names(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(std::min(count, names.size())));
}

bool Holds(const Names& names, std::string_view name)
{
    return std::ranges::find(names, name) != names.end();
}

TEST(SoundsLike, FindsTheOtherSpellingsOfJeffreyFirst)
{
    const Names first = FirstOf(SoundsLike("jeffrey"), 15);
    EXPECT_EQ(first.front(), "Jeffrey [1]");
    EXPECT_TRUE(Holds(first, "Geoffrey [1]"));
    EXPECT_TRUE(Holds(first, "Jeffery [1]"));
}

TEST(SoundsLike, PutsTheSpellingTypedFirstAndItsHomonymsTogether)
{
    const Names found = SoundsLike("geoffrey");
    ASSERT_GE(found.size(), 3u);
    EXPECT_EQ(FirstOf(found, 3), (Names{"Geoffrey [1]", "Geoffrey [2]", "Geoffrey [3]"}));
}

// "Theresa" reads as 0RS or TRS, "Teresa" as TRS only.
TEST(SoundsLike, FindsNamesThroughTheirAlternateReading)
{
    EXPECT_TRUE(Holds(FirstOf(SoundsLike("teresa"), 20), "Theresa [1]"));
    EXPECT_TRUE(Holds(FirstOf(SoundsLike("theresa"), 20), "Teresa [1]"));
}

// "Brian" means "High, noble" or "Strength"; "Bryan [1]" means "Noble",
// "Bryan [2]" "Strong".
TEST(SoundsLike, PutsNamesOfTheSameMeaningFirst)
{
    const Names found = SoundsLike("brian");
    const auto at = [&](std::string_view name) { return std::ranges::find(found, name) - found.begin(); };
    EXPECT_LT(at("Bryan [1]"), at("Bryan [2]"));
}

TEST(SoundsLike, OrdersByTheLettersToChange)
{
    const Names found = SoundsLike("kristen");
    const auto at = [&](std::string_view name) { return std::ranges::find(found, name) - found.begin(); };
    EXPECT_LT(at("Kristen [2]"), at("Kristin [1]")); // the same spelling, then one letter changed
    EXPECT_LT(at("Kristin [1]"), at("Christen"));    // then two
}

struct SameListCase {
    const char* what;
    std::string text;
    std::string sameAs;
};

class SoundsLikeText : public testing::TestWithParam<SameListCase> {};

TEST_P(SoundsLikeText, ReadsOnlyTheFoldedLetters)
{
    EXPECT_EQ(SoundsLike(GetParam().text), SoundsLike(GetParam().sameAs));
}

INSTANTIATE_TEST_SUITE_P(Folding, SoundsLikeText,
                         testing::Values(SameListCase{"letter_case", "JEFFREY", "jeffrey"},
                                         SameListCase{"homonym_number", "Jeffrey [3]", "jeffrey"},
                                         SameListCase{"digits_and_brackets", "(je1ff2rey)", "jeffrey"},
                                         SameListCase{"accents", "J\xE9\x66\x66r\xEBy", "jeffrey"},
                                         SameListCase{"sharp_s", "Ro\xDF", "ross"},
                                         SameListCase{"slashed_o", "\xD8scar", "oscar"},
                                         SameListCase{"two_letters_and_a_number", "Jo [2]", "jo"}),
                         test::CaseName{});

struct NothingCase {
    const char* what;
    std::string text;
};

class SoundsLikeNothing : public testing::TestWithParam<NothingCase> {};

TEST_P(SoundsLikeNothing, FindsNoName)
{
    EXPECT_EQ(SoundsLike(GetParam().text), Names{});
}

INSTANTIATE_TEST_SUITE_P(TooLittle, SoundsLikeNothing,
                         testing::Values(NothingCase{"empty", ""}, NothingCase{"one_letter", "j"},
                                         NothingCase{"one_letter_and_signs", " [j]. "},
                                         NothingCase{"digits_only", "12345"},
                                         NothingCase{"no_letter_of_the_code_page", "\x80\xA9\xD7"},
                                         NothingCase{"silent_letters", "hh"},
                                         NothingCase{"a_sound_no_name_has", "qxqxqxqxqxqx"}),
                         test::CaseName{});

TEST(SoundsLike, SearchesTwoLetterNames)
{
    const Names found = SoundsLike("jo");
    EXPECT_EQ(FirstOf(found, 2), (Names{"Jo [1]", "Jo [2]"}));
    EXPECT_TRUE(Holds(found, "Gio"));
}

// The ranked list under a filter is the unfiltered list without the names the
// plain filter turns away, in the same order.
TEST(SoundsLike, AppliesTheGenderAndOriginFilter)
{
    SearchOptions options;
    options.GirlOn = false;
    options.CategoryOn.fill(false);
    options.CategoryOn[*FindCategoryByCaption("English Name")] = true;
    options.CategoryOn[*FindCategoryByCaption("Hebrew Name")] = true;
    const test::SearchFilter filter = test::BuildSearchFilter(options);
    for (std::string_view text : {"jeffrey", "ann", "mohammed", "kristen"}) {
        Names expected;
        for (std::string_view name : SoundsLike(text)) {
            if (test::MatchesFilter(filter.SearchTags, filter.SearchCategories, *FindEntryOfName(name)))
                expected.push_back(name);
        }
        EXPECT_EQ(SoundsLike(text, options), expected) << text;
    }
}

TEST(SoundsLike, ListsEverythingForTheCodeUnfiltered)
{
    SearchOptions nothing;
    nothing.BoyOn = nothing.GirlOn = nothing.BoyGirlOn = false;
    const Names all = SoundsLike(kListEverythingCode, nothing);
    EXPECT_EQ(all, Search(kListEverythingCode, SearchMethod::Exact, SearchOptions{}));
    EXPECT_EQ(all.size(), 44139u);
}

TEST(SoundsLike, NeverFindsANameTwice)
{
    for (std::string_view text : {"anna", "jeffrey", "ali", "mary jane"}) {
        Names found = SoundsLike(text);
        std::ranges::sort(found);
        EXPECT_EQ(std::ranges::adjacent_find(found), found.end()) << text;
    }
}

// The recall aimed at: at least 90 % of the other spellings of a family
// among the first results of each spelling.
constexpr double kRecallFloor = 0.90;

// The figures the closing note reports: printed on every run.
TEST(SoundsLikeFamilies, FindTheirSpellingsInShortLists)
{
    const std::vector<test::SoundFamily> families = test::ReadSoundFamilies(test::SoundFamiliesPath());
    ASSERT_GE(families.size(), 25u);
    for (const test::SoundFamily& family : families) {
        for (const std::string& spelling : family)
            EXPECT_TRUE(FindEntryOfName(spelling) || FindEntryOfName(spelling + " [1]"))
                << spelling << " is no name of the dictionary";
    }
    const test::SoundFamilyFigures figures = test::MeasureSoundFamilies(families);
    test::PrintSoundFamilyFigures(std::cout, figures);
    EXPECT_GE(figures.Recall(), kRecallFloor);
    EXPECT_LE(figures.LongestFiveLetterList, 150u) << figures.LongestFiveLetterName;
}

} // namespace
} // namespace tamsel
