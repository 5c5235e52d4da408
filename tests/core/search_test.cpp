/*
 * Checks the name search by its results: how many and which names each method finds, in what
 * order, and what the options filter out. Exact matches from the start of a name, Related anywhere
 * in it, and Contain in the whole meaning. Letters match in any case, and blanks count as typed.
 * Short results are written out in full; for longer ones Exact is checked against Related, which
 * must agree on the same prefix. The list-everything code bypasses both method and options.
 */
#include "core/name_order.h"
#include "core/name_tables.h"
#include "core/search.h"
#include "core/text_rules.h"
#include "table_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tamsel {
namespace {

using test::PrintTo;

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

// A leading blank is not trimmed, so " aaron" finds nothing. "[1" has no closing bracket and so
// also fits numbers such as 10 and 14.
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
                         test::CaseName{});

TEST(Search, ExactIsAPrefixMatchOfTheWholeText)
{
    EXPECT_EQ(Search("aaron", SearchMethod::Exact, SearchOptions{}),
              (Names{"Aaron", "Aaron [1]", "Aaron [2]", "Aaron [3]", "Aaron [4]"}));
    // The blank at the end is part of the prefix: it drops the bare "Aaron" and keeps the numbered
    // ones.
    EXPECT_EQ(Search("AARON ", SearchMethod::Exact, SearchOptions{}),
              (Names{"Aaron [1]", "Aaron [2]", "Aaron [3]", "Aaron [4]"}));
}

TEST(Search, ContainReadsTheWholeMeaning)
{
    // "Abid [2]" does not hold the text in its name; it is found through its meaning.
    EXPECT_EQ(Search("aabid", SearchMethod::Contain, SearchOptions{}),
              (Names{"Aabid", "Aabida", "Abid [2]", "Zain-ul-Aabideen"}));
}

TEST(Search, ResultsComeInListOrder)
{
    const Names found = Search("an", SearchMethod::Related, SearchOptions{});
    ASSERT_GT(found.size(), 1000u);
    EXPECT_TRUE(std::ranges::is_sorted(found, NameOrderLess{}));
    const auto anna1 = std::ranges::find(found, "Anna [1]");
    ASSERT_LT(anna1 + 1, found.end());
    EXPECT_EQ(anna1[1], "Anna [2]");
}

struct ExactCase {
    const char* what;
    std::string text;
    Names found;
};

class ExactOrder : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactOrder, FindsThePrefixsNamesInNameOrder)
{
    EXPECT_EQ(Search(GetParam().text, SearchMethod::Exact, SearchOptions{}), GetParam().found);
}

// Ordered by the value of the number: in plain byte order "[10]" would come before "[1]", as "0"
// sorts before "]".
const Names kAnnaHomonyms = {"Anna [1]", "Anna [2]", "Anna [3]",  "Anna [4]",  "Anna [5]",  "Anna [6]",  "Anna [7]",
                             "Anna [8]", "Anna [9]", "Anna [10]", "Anna [11]", "Anna [12]", "Anna [13]", "Anna [14]"};

// A prefix ending inside a number takes entries that do not stand together: "anna [1" needs [1]
// and [10] to [14] but not [2] to [9] between them. A closing bracket ends the number, so "anna
// [1]" finds one entry, and "anna [01" finds none, since digits are matched as text and not by
// value.
INSTANTIATE_TEST_SUITE_P(
    Homonyms, ExactOrder,
    testing::Values(
        ExactCase{
            "inside_the_run", "anna [1", {"Anna [1]", "Anna [10]", "Anna [11]", "Anna [12]", "Anna [13]", "Anna [14]"}},
        ExactCase{"inside_the_run_any_case",
                  "ANNA [1",
                  {"Anna [1]", "Anna [10]", "Anna [11]", "Anna [12]", "Anna [13]", "Anna [14]"}},
        ExactCase{"inside_a_shorter_series", "maria [1", {"Maria [1]", "Maria [10]", "Maria [11]", "Maria [12]"}},
        ExactCase{"whole_two_digit_run", "anna [14", {"Anna [14]"}},
        ExactCase{"one_digit_run_not_followed_by_another", "anna [2", {"Anna [2]"}},
        ExactCase{"run_with_leading_zero_finds_nothing", "anna [01", {}},
        ExactCase{"before_the_run", "anna [", kAnnaHomonyms}, ExactCase{"after_the_run", "anna [1]", {"Anna [1]"}}),
    test::CaseName{});

// Exact takes a prefix's names from an index; Related scans every name. The
// names Related finds that begin with the text must be exactly Exact's, in
// the same order, whichever index the prefix sends Exact to.
TEST(Search, ExactAgreesWithRelatedNarrowedToThePrefix)
{
    SearchOptions boysOnly;
    boysOnly.GirlOn = boysOnly.BoyGirlOn = false;
    SearchOptions girlsOnly;
    girlsOnly.BoyOn = girlsOnly.BoyGirlOn = false;
    // Prefixes that end before the bracket, at it and inside the number, each tried with three
    // sets of options: 30 comparisons.
    const std::string prefixes[] = {"a",        "anna", "Anna [", "anna [1", "maria [",
                                    "maria [1", "ea [", "ea [1",  "z",       "aaron [2"};
    for (const std::string& prefix : prefixes) {
        for (const SearchOptions& options : {SearchOptions{}, boysOnly, girlsOnly}) {
            Names expected;
            for (std::string_view name : Search(prefix, SearchMethod::Related, options)) {
                // Related also finds the text further inside a name, so only names that start with
                // it are kept, with both sides lowered as the search ignores case.
                if (LowerAscii(name).starts_with(LowerAscii(prefix)))
                    expected.push_back(name);
            }
            EXPECT_EQ(Search(prefix, SearchMethod::Exact, options), expected) << prefix;
        }
    }
}

TEST(Search, ListEverythingCodeIgnoresMethodAndFilter)
{
    // With every gender flag off an ordinary search finds nothing, so a full list shows that the
    // filter was passed over.
    SearchOptions nothingPasses;
    nothingPasses.BoyOn = nothingPasses.GirlOn = nothingPasses.BoyGirlOn = false;
    for (SearchMethod method : {SearchMethod::Exact, SearchMethod::Related, SearchMethod::Contain}) {
        for (const SearchOptions& options : {SearchOptions{}, nothingPasses}) {
            const Names all = Search(kListEverythingCode, method, options);
            // One more than the 44138 that pass the default filter: Plantagenet [2], which holds
            // no tag, is listed too.
            ASSERT_EQ(all.size(), 44139u);
            EXPECT_TRUE(std::ranges::is_sorted(all, NameOrderLess{}));
            EXPECT_EQ(all.front(), "Aabid");
        }
    }
}

TEST(Search, PlantagenetIsFoundOnlyByListingEverything)
{
    // Between them the texts fit its name, its number and its category, yet the filter holds it
    // back under each method.
    const std::string texts[] = {"plantagenet", "Plantagenet [2]", "[2]", "shakespearean"};
    for (SearchMethod method : {SearchMethod::Exact, SearchMethod::Related, SearchMethod::Contain}) {
        for (const std::string& text : texts) {
            const Names found = Search(text, method, SearchOptions{});
            EXPECT_EQ(std::ranges::count(found, "Plantagenet [2]"), 0) << text;
        }
    }
    // Found once here, so the entry exists and the zeros above are not due to a missing name.
    const Names all = Search(kListEverythingCode, SearchMethod::Exact, SearchOptions{});
    EXPECT_EQ(std::ranges::count(all, "Plantagenet [2]"), 1);
}

TEST(Search, FilterAppliesToEveryMethod)
{
    SearchOptions boysOnly;
    boysOnly.GirlOn = boysOnly.BoyGirlOn = false;
    EXPECT_EQ(Search("agnessa", SearchMethod::Exact, boysOnly), Names{});
    // The same text with default options finds the name, so the empty result above comes from the
    // filter.
    EXPECT_EQ(Search("agnessa", SearchMethod::Exact, SearchOptions{}), Names{"Agnessa"});
}

TEST(Search, MatchNeverRunsFromOneEntryIntoTheNext)
{
    // Texts are stored one after another; a text that would only match
    // across the end of one name and the start of the next finds nothing.
    EXPECT_EQ(Search(std::string("azzur\0b", 7), SearchMethod::Related, SearchOptions{}), Names{});
    // The length is given because a string made from the literal alone would stop at the zero byte
    // and be empty, which finds nothing anyway.
    EXPECT_EQ(Search(std::string("\0", 1), SearchMethod::Contain, SearchOptions{}), Names{});
}

TEST(Search, OddTextsFindNothingAndDoNotFail)
{
    // A very long text, control bytes, bytes that are not valid UTF-8 and a lone line break.
    const std::string texts[] = {std::string(100000, 'a'), "\x01\x02\x7f", "\xff\xfe", "\n"};
    for (const std::string& text : texts) {
        for (SearchMethod method : {SearchMethod::Exact, SearchMethod::Related, SearchMethod::Contain})
            EXPECT_TRUE(Search(text, method, SearchOptions{}).empty());
    }
}

} // namespace
} // namespace tamsel
