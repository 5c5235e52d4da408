#include "core/name_tables.h"
#include "core/search.h"
#include "core/text_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tamsel {
namespace {

using Names = std::vector<std::string_view>;

struct CountCase {
    const char* what;
    std::string text;
    SearchMethod method;
    std::size_t count;
};

class SearchCount : public testing::TestWithParam<CountCase> {};

TEST_P(SearchCount, FindsTheStatedNumberOfNames)
{
    const CountCase& c = GetParam();
    EXPECT_EQ(Search(c.text, c.method, SearchOptions{}).size(), c.count);
}

INSTANTIATE_TEST_SUITE_P(DefaultFilter, SearchCount,
                         testing::Values(CountCase{"exact_prefix_ann", "ann", SearchMethod::Exact, 123},
                                         CountCase{"exact_whole_table_z", "Z", SearchMethod::Exact, 536},
                                         CountCase{"exact_whole_table_a", "a", SearchMethod::Exact, 5624},
                                         CountCase{"exact_digit_first", "1abc", SearchMethod::Exact, 0},
                                         CountCase{"exact_blank_first", " aaron", SearchMethod::Exact, 0},
                                         CountCase{"exact_longer_than_every_name", "Abcdefghijklmnopqrstuvwxyz",
                                                   SearchMethod::Exact, 0},
                                         CountCase{"related_homonym_numbers_from_1", "[1", SearchMethod::Related, 7765},
                                         CountCase{"contain_russian_name", "russian name", SearchMethod::Contain, 431},
                                         CountCase{"contain_both_tags_any_case", "[b][g]", SearchMethod::Contain, 1526},
                                         CountCase{"empty_text", "", SearchMethod::Contain, 0},
                                         CountCase{"code_then_blank", "470356-804467 ", SearchMethod::Related, 0},
                                         CountCase{"accented_first_letter", "\xC9mile", SearchMethod::Exact, 0}),
                         [](const testing::TestParamInfo<CountCase>& info) { return info.param.what; });

TEST(Search, ExactIsAPrefixMatchOfTheWholeText)
{
    EXPECT_EQ(Search("aaron", SearchMethod::Exact, SearchOptions{}),
              (Names{"Aaron", "Aaron [1]", "Aaron [2]", "Aaron [3]", "Aaron [4]"}));
    EXPECT_EQ(Search("AARON ", SearchMethod::Exact, SearchOptions{}),
              (Names{"Aaron [1]", "Aaron [2]", "Aaron [3]", "Aaron [4]"}));
}

TEST(Search, ContainReadsTheWholeMeaning)
{
    EXPECT_EQ(Search("aabid", SearchMethod::Contain, SearchOptions{}),
              (Names{"Aabid", "Aabida", "Abid [2]", "Zain-ul-Aabideen"}));
}

TEST(Search, ResultsComeInListOrder)
{
    const Names found = Search("an", SearchMethod::Related, SearchOptions{});
    ASSERT_GT(found.size(), 1000u);
    EXPECT_TRUE(std::ranges::is_sorted(found, LessNoCase{}));
}

TEST(Search, ListEverythingCodeIgnoresMethodAndFilter)
{
    SearchOptions nothingPasses;
    nothingPasses.BoyOn = nothingPasses.GirlOn = nothingPasses.BoyGirlOn = false;
    for (SearchMethod method : {SearchMethod::Exact, SearchMethod::Related, SearchMethod::Contain}) {
        for (const SearchOptions& options : {SearchOptions{}, nothingPasses}) {
            const Names all = Search(kListEverythingCode, method, options);
            ASSERT_EQ(all.size(), 44139u);
            EXPECT_TRUE(std::ranges::is_sorted(all, LessNoCase{}));
            EXPECT_EQ(all.front(), "Aabid");
        }
    }
}

TEST(Search, PlantagenetIsFoundOnlyByListingEverything)
{
    const std::string texts[] = {"plantagenet", "Plantagenet [2]", "[2]", "shakespearean"};
    for (SearchMethod method : {SearchMethod::Exact, SearchMethod::Related, SearchMethod::Contain}) {
        for (const std::string& text : texts) {
            const Names found = Search(text, method, SearchOptions{});
            EXPECT_EQ(std::ranges::count(found, "Plantagenet [2]"), 0) << text;
        }
    }
    const Names all = Search(kListEverythingCode, SearchMethod::Exact, SearchOptions{});
    EXPECT_EQ(std::ranges::count(all, "Plantagenet [2]"), 1);
}

TEST(Search, FilterAppliesToEveryMethod)
{
    SearchOptions boysOnly;
    boysOnly.GirlOn = boysOnly.BoyGirlOn = false;
    EXPECT_EQ(Search("agnessa", SearchMethod::Exact, boysOnly), Names{});
    EXPECT_EQ(Search("agnessa", SearchMethod::Exact, SearchOptions{}), Names{"Agnessa"});
}

TEST(Search, MatchNeverRunsFromOneEntryIntoTheNext)
{
    // Texts are stored one after another; a text that would only match
    // across the end of one name and the start of the next finds nothing.
    EXPECT_EQ(Search(std::string("azzur\0b", 7), SearchMethod::Related, SearchOptions{}), Names{});
    EXPECT_EQ(Search(std::string("\0", 1), SearchMethod::Contain, SearchOptions{}), Names{});
}

TEST(Search, OddTextsFindNothingAndDoNotFail)
{
    const std::string texts[] = {std::string(100000, 'a'), "\x01\x02\x7f", "\xff\xfe", "\n"};
    for (const std::string& text : texts) {
        for (SearchMethod method : {SearchMethod::Exact, SearchMethod::Related, SearchMethod::Contain})
            EXPECT_TRUE(Search(text, method, SearchOptions{}).empty());
    }
}

} // namespace
} // namespace tamsel
