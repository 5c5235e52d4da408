/*
 * Checks which dictionary entries pass the gender and category options. BuildSearchFilter turns
 * options into lists of tags and MatchesFilter tests an entry against them; both come from the
 * test namespace and serve as the reference. The counts, the single entries and the category file
 * pin that reference down, and the random rounds then hold Search to it. The last test covers the
 * array of category flags on its own.
 */
#include "core/gender_class.h"
#include "core/name_tables.h"
#include "core/search.h"
#include "core/search_options.h"
#include "reference_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <set>

namespace tamsel {
namespace {

using test::BuildSearchFilter;
using test::IsGenderClassIn;
using test::MatchesFilter;
using test::SearchFilter;

// Leaves the categories at their defaults, which are all on.
SearchOptions GendersOnly(bool boy, bool girl, bool boyGirl)
{
    SearchOptions options;
    options.BoyOn = boy;
    options.GirlOn = girl;
    options.BoyGirlOn = boyGirl;
    return options;
}

SearchOptions OnlyCategory(std::string_view caption)
{
    SearchOptions options;
    options.CategoryOn.fill(false);
    // The caption must be one that FindCategoryByCaption knows.
    options.CategoryOn[static_cast<std::size_t>(*FindCategoryByCaption(caption))] = true;
    return options;
}

std::vector<std::string_view> PassingNames(const SearchOptions& options)
{
    const SearchFilter filter = BuildSearchFilter(options);
    std::vector<std::string_view> names;
    for (const NameEntry& entry : AllEntries()) {
        if (MatchesFilter(filter.SearchTags, filter.SearchCategories, entry))
            names.push_back(entry.Name);
    }
    return names;
}

bool Passes(std::string_view name, const SearchOptions& options)
{
    const SearchFilter filter = BuildSearchFilter(options);
    // The name must be a full entry with its number, as "Adar [1]"; FindEntryOfName has no entry
    // to give for another.
    return MatchesFilter(filter.SearchTags, filter.SearchCategories, *FindEntryOfName(name));
}

TEST(GenderClass, IrregularMeaningsClassAsTheDictionarySays)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Garnet [2]", "Girl"},       {"Joyanna [1]", "Boy"},  {"Audun [1]", "Boy & Girl"}, {"Ananta", "Boy & Girl"},
        {"Nikita [2]", "Boy & Girl"}, {"Plantagenet [2]", ""}, {"Felicia [1]", "Girl"},     {"Billie [2]", "Girl"},
        {"Abarim", "Boy & Girl"},     {"Agnessa", "Girl"},     {"Ea [1]", "Boy"},
    };
    for (const auto& [name, genderClass] : cases)
        EXPECT_EQ(GenderClassOf(*FindEntryOfName(name)), genderClass) << name;
}

TEST(GenderClass, MembershipIgnoresCaseAndNeverTakesTheEmptyClass)
{
    const std::string_view classes[] = {"boy & girl", "GIRL"};
    EXPECT_TRUE(IsGenderClassIn(*FindEntryOfName("Abarim"), classes));
    EXPECT_TRUE(IsGenderClassIn(*FindEntryOfName("Agnessa"), classes));
    // Classes are compared whole: "Boy" is not taken for a part of "boy & girl".
    EXPECT_FALSE(IsGenderClassIn(*FindEntryOfName("Ea [1]"), classes));
    const std::string_view all[] = {"Boy", "Girl", "Boy & Girl"};
    EXPECT_FALSE(IsGenderClassIn(*FindEntryOfName("Plantagenet [2]"), all));
}

TEST(SearchFilter, ListsFollowTheOptions)
{
    const SearchFilter defaults = BuildSearchFilter(SearchOptions{});
    EXPECT_EQ(defaults.SearchTags, (std::vector<std::string_view>{"[B]", "[G]", "[B][G]", "1. [B]"}));
    EXPECT_EQ(defaults.SearchCategories.size(), 124u);

    // The list holds one tag, yet "[G]" also occurs inside "[B][G]", so entries tagged for both
    // get through as well.
    const SearchFilter girls = BuildSearchFilter(GendersOnly(false, true, false));
    EXPECT_EQ(girls.SearchTags, (std::vector<std::string_view>{"[G]"}));
    // The caption is found in any case of letters; the filter holds the tag as the meanings write
    // it, with its brackets and blanks.
    EXPECT_EQ(BuildSearchFilter(OnlyCategory("celtic name")).SearchCategories,
              (std::vector<std::string_view>{"( Celtic Name )"}));
}

TEST(SearchFilter, GenderFlagsOverlapAsTheTagsDo)
{
    struct Case {
        bool boy, girl, boyGirl;
        std::size_t passing;
    };
    // An entry passes when it holds any tag asked for, so the counts do not add up: 26855 + 19248
    // - 44138 = 1965 entries pass both as boy and as girl. Adding the third flag to girls brings
    // one more entry, and adding it to boys and girls together brings none.
    const Case cases[] = {
        {true, true, true, 44138},  {true, false, false, 26855}, {false, true, false, 19248},
        {false, false, true, 1963}, {true, true, false, 44138},  {false, true, true, 19249},
        {false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boy << c.girl << c.boyGirl);
        EXPECT_EQ(PassingNames(GendersOnly(c.boy, c.girl, c.boyGirl)).size(), c.passing);
    }
}

TEST(SearchFilter, TellingEntries)
{
    const SearchOptions boys = GendersOnly(true, false, false);
    EXPECT_TRUE(Passes("Abarim", boys));
    EXPECT_TRUE(Passes("Adar [1]", boys));
    EXPECT_FALSE(Passes("Agnessa", boys));
    const SearchOptions both = GendersOnly(false, false, true);
    EXPECT_TRUE(Passes("Audun [1]", both));
    EXPECT_FALSE(Passes("Joyanna [1]", both));
    const SearchOptions girls = GendersOnly(false, true, false);
    EXPECT_FALSE(Passes("Alexis [1]", girls));
    EXPECT_TRUE(Passes("Avery [1]", girls));
    EXPECT_FALSE(Passes("Plantagenet [2]", SearchOptions{}));
}

TEST(SearchFilter, OriginFilterUsesTheCategoryNotTheOriginLine)
{
    // The caption is spelled "Rusian" and the tag it stands for "( Russian Name )"; a lookup must
    // use the caption as it stands.
    const auto russian = PassingNames(OnlyCategory("Rusian Name"));
    EXPECT_EQ(russian.size(), 429u);
    for (std::string_view name : russian)
        EXPECT_NE(FindEntryOfName(name)->Meaning.find("( Russian Name )"), std::string_view::npos);
    // A category no entry belongs to gives an empty list, not an unfiltered one.
    EXPECT_TRUE(PassingNames(OnlyCategory("Polynesian Name")).empty());
    EXPECT_TRUE(Passes("Cruz [1]", OnlyCategory("Polish Name")));

    SearchOptions none;
    // With no category switched on nothing passes; it does not lift the restriction.
    none.CategoryOn.fill(false);
    EXPECT_TRUE(PassingNames(none).empty());
}

TEST(SearchFilter, CategoryCountsMatchTheCategoryTable)
{
    std::ifstream counts(TAMSEL_TEST_DATA "/category_counts.tsv");
    ASSERT_TRUE(counts) << "category_counts.tsv missing";
    std::string caption, count;
    int rows = 0;
    // Each row is a caption, a tab and a count; the caption is read up to the tab since it holds
    // blanks.
    while (std::getline(counts, caption, '\t') && std::getline(counts, count)) {
        SearchOptions options = OnlyCategory(caption);
        options.BoyOn = options.GirlOn = options.BoyGirlOn = true;
        // Plantagenet [2] holds no tag and fails every gender test.
        const std::size_t expected = std::stoul(count) - (caption == "Shakespearean Name" ? 1 : 0);
        EXPECT_EQ(PassingNames(options).size(), expected) << caption;
        ++rows;
    }
    // Catches a file that is cut short, where the loop would end early without a failure.
    EXPECT_EQ(rows, 124);
}

// The search tests the filter through tag bits and category numbers made at
// build time; under any options it must keep exactly what MatchesFilter keeps.
TEST(SearchFilter, SearchKeepsExactlyWhatMatchesFilterKeeps)
{
    // A fixed seed repeats the same draws, so a failing round can be run again.
    std::mt19937 random(7);
    for (int round = 0; round < 24; ++round) {
        SearchOptions options = GendersOnly(random() % 2, random() % 2, random() % 2);
        // About two categories in three stay on, which mixes kept and dropped entries.
        for (bool& on : options.CategoryOn)
            on = random() % 3 != 0;
        // Every meaning holds "(": Contain finds every entry, then filters.
        std::vector<std::string_view> searched = Search("(", SearchMethod::Contain, options);
        std::vector<std::string_view> expected = PassingNames(options);
        // The two lists need not come in the same order; sorted, only their contents are compared.
        std::ranges::sort(searched);
        std::ranges::sort(expected);
        ASSERT_EQ(searched, expected) << "round " << round;
    }
}

} // namespace
} // namespace tamsel

namespace tamsel {
namespace {

TEST(CategoryTag, ClearsInvertsOrSetsEveryFlag)
{
    std::array<bool, kCategoryCount> flags{};
    // A single flag set among the rest tells an inversion from setting everything.
    flags[3] = true;
    const auto original = flags;
    ApplyCategoryTag(flags, 2);
    EXPECT_FALSE(flags[3]);
    EXPECT_TRUE(flags[0] && flags[123]);
    ApplyCategoryTag(flags, 2);
    EXPECT_EQ(flags, original);
    ApplyCategoryTag(flags, 0);
    EXPECT_EQ(flags, decltype(flags){});
    // Tags other than 0 and 2, here 1, 7 and -1, set every flag.
    for (int tag : {1, 7, -1}) {
        ApplyCategoryTag(flags, tag);
        EXPECT_EQ(flags, SearchOptions::AllCategoriesOn()) << tag;
    }
}

} // namespace
} // namespace tamsel
