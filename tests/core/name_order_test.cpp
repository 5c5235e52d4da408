/*
 * Checks the order in which names are sorted and searched. A table of pairs states the rules one
 * at a time: runs of digits compare by value, letters A to Z without regard to case, other bytes
 * by their value. The texts of that table are then reused to check that the rules together form a
 * total order, and that the names sharing a prefix lie side by side whenever PrefixIsOneStretch
 * says so. A pair added to the table is thus covered by the wider tests too.
 */
#include "core/name_order.h"
#include "core/text_rules.h"
#include "table_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tamsel {
namespace {

using test::PrintTo;

// `what` names the case in the test output.
struct OrderedPair {
    const char* what;
    std::string first;
    std::string second;
};

// Each pair in the order it must come out: `first` strictly before `second`.
const OrderedPair kOrderedPairs[] = {
    {"homonym_numbers_by_value", "Anna [2]", "Anna [10]"},
    {"one_before_ten", "Anna [1]", "Anna [10]"},
    {"nine_before_ten", "Anna [9]", "Anna [14]"},
    {"same_length_runs_by_digits", "Anna [12]", "Anna [13]"},
    {"later_run_decides_after_equal_ones", "a1.9", "a1.10"},
    {"leading_zeros_add_no_value", "a007", "a10"},
    {"leading_zero_smaller_value", "a01", "a2"},
    {"equal_values_shorter_run_first", "a1", "a01"},
    {"equal_zeros_shorter_run_first", "a0", "a00"},
    {"shorter_run_decides_before_the_rest", "a1c", "a01b"},
    {"zero_before_one", "a00", "a1"},
    {"run_beyond_64_bits", "a18446744073709551615", "a18446744073709551616"},
    {"longer_run_beyond_64_bits", "a99999999999999999999", "a100000000000000000000"},
    {"many_leading_zeros", "a0000000000000000000000000000001", "a2"},
    {"run_at_end_of_one_text_only", "Anna", "Anna1"},
    {"text_ends_inside_run", "Anna [1", "Anna [1]"},
    {"blank_before_digit", "a 2", "a1"},
    {"bytes_below_digits_first", "a-", "a1"},
    {"digits_before_bracket", "a99999", "a["},
    {"digits_before_closing_bracket", "Anna [10", "Anna []"},
    {"digits_before_letters", "a9", "aa"},
    {"letter_case_folded", "anna [2]", "ANNA [10]"},
    {"upper_case_folds_past_underscore", "a_", "aZ"},
    {"only_a_to_z_fold", "\xC0", "\xE0"},
    {"high_bytes_after_letters", "z", "\xC9"},
    {"high_byte_is_no_digit", "a9", "a\xB9"},
    {"empty_first", "", "0"},
};

class NameOrderPairs : public testing::TestWithParam<OrderedPair> {};

// Checks both directions and both interfaces, so that CompareNameOrder and NameOrderLess cannot
// drift apart.
TEST_P(NameOrderPairs, FirstComesBeforeSecond)
{
    const OrderedPair& pair = GetParam();
    EXPECT_LT(CompareNameOrder(pair.first, pair.second), 0);
    EXPECT_GT(CompareNameOrder(pair.second, pair.first), 0);
    EXPECT_TRUE(NameOrderLess{}(pair.first, pair.second));
    EXPECT_FALSE(NameOrderLess{}(pair.second, pair.first));
}

INSTANTIATE_TEST_SUITE_P(Table, NameOrderPairs, testing::ValuesIn(kOrderedPairs), test::CaseName{});

// Equal here means the same text once A to Z are folded, zeros included: "a007" equals "A007" but
// not "a7".
TEST(NameOrder, TextsEqualButForLetterCaseCompareEqual)
{
    const std::pair<std::string_view, std::string_view> equal[] = {
        {"", ""}, {"ANNA [10]", "anna [10]"}, {"a007", "A007"}, {"\xC9", "\xC9"}};
    for (const auto& [a, b] : equal)
        EXPECT_EQ(CompareNameOrder(a, b), 0) << a;
    EXPECT_NE(CompareNameOrder("\xC9", "\xE9"), 0); // no folding above 127
}

std::vector<std::string> AllPairTexts()
{
    std::vector<std::string> texts;
    for (const OrderedPair& pair : kOrderedPairs) {
        texts.push_back(pair.first);
        texts.push_back(pair.second);
    }
    // Gives the wider tests a number that differs only by a leading zero, and below it a text the
    // table already holds, so that equal texts occur at two places.
    texts.push_back("ANNA [010]");
    texts.push_back("Anna [10]");
    return texts;
}

// Only the sign of a comparison counts, so results are reduced to -1, 0 or 1 before one is set
// against another.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// Sorting relies on a total order: a mistake in the digit-run rules tends to
// show as two texts that disagree about each other or a broken chain of three.
TEST(NameOrder, IsATotalOrderOverEveryTextOfTheTable)
{
    const std::vector<std::string> texts = AllPairTexts();
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            const int ab = Sign(CompareNameOrder(a, b));
            ASSERT_EQ(ab, -Sign(CompareNameOrder(b, a))) << a << " / " << b;
            // Texts may compare equal only if they are the same but for case. "a1" and "a01" have
            // the same value, yet must not give 0, or their order after sorting would be left
            // open.
            ASSERT_EQ(ab == 0, LowerAscii(a) == LowerAscii(b)) << a << " / " << b;
            for (const std::string& c : texts) {
                // If a is not after b and b is not after c, a must not be after c. Equal
                // neighbours are let in, so ties are checked as well.
                if (ab <= 0 && CompareNameOrder(b, c) <= 0) {
                    ASSERT_LE(CompareNameOrder(a, c), 0) << a << " / " << b << " / " << c;
                }
            }
        }
    }
}

TEST(NameOrder, SortsHomonymNumbersAsNumbers)
{
    std::vector<std::string> names = {"Anna [10]", "Anna [2]", "Annabel", "anna [01]", "Anna", "Anna [1]", "Anna [9]"};
    std::ranges::sort(names, NameOrderLess{});
    // "Anna [1]" comes before "anna [01]" because the shorter run goes first at equal value, and
    // "Annabel" comes last because a blank sorts before 'b'.
    EXPECT_EQ(names, (std::vector<std::string>{"Anna", "Anna [1]", "anna [01]", "Anna [2]", "Anna [9]", "Anna [10]",
                                               "Annabel"}));
}

// Exact search takes a prefix's names as one stretch of the sorted list
// whenever PrefixIsOneStretch says it may.
TEST(NameOrder, PrefixesNotEndingInADigitCoverOneStretch)
{
    std::vector<std::string> texts = AllPairTexts();
    std::ranges::sort(texts, NameOrderLess{});
    for (const std::string& text : texts) {
        // Tries each prefix from the empty one, which fits the whole list, up to the full text.
        for (std::size_t length = 0; length <= text.size(); ++length) {
            // Folded because sorting ignores case: the stretch for "anna" also has to take in
            // "ANNA [10]".
            const std::string prefix = LowerAscii(text.substr(0, length));
            if (!PrefixIsOneStretch(prefix))
                continue;
            const auto begins = [&](const std::string& t) { return LowerAscii(t).starts_with(prefix); };
            // Finds the first match, then the first text after it that does not match; a further
            // match beyond that point would mean a second stretch, which a search stopping at the
            // first gap would miss.
            const auto first = std::ranges::find_if(texts, begins);
            const auto afterLast = std::ranges::find_if_not(first, texts.end(), begins);
            EXPECT_EQ(std::ranges::find_if(afterLast, texts.end(), begins), texts.end()) << prefix;
        }
    }
    // A prefix ending in a digit may cut a number short: "anna [1" fits both [1] and [10], but [2]
    // and [9] sort between them. The closing bracket completes the number, so the second prefix is
    // fine.
    EXPECT_FALSE(PrefixIsOneStretch("anna [1"));
    EXPECT_TRUE(PrefixIsOneStretch("anna [1]"));
}

} // namespace
} // namespace tamsel
