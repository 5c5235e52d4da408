#include "core/text_scan.h"
#include "table_case.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tamsel {
namespace {

using test::PrintTo;

struct ScanCase {
    const char* what;
    std::string texts;
    std::string text;
    std::size_t from;
};

// Hits where the eight-byte steps begin and end, at the very end of the
// buffer, in the tail shorter than a step, and texts with zero and high bytes.
const ScanCase kScanCases[] = {
    {"one_byte", "abcabc", "c", 3},
    {"at_the_start", "anna\0ann", "an", 0},
    {"only_in_the_tail", std::string(40, 'x') + "ab", "ab", 0},
    {"across_two_steps", std::string(14, 'x') + "abcdef" + std::string(20, 'x'), "abcdef", 0},
    {"last_byte_of_a_step", std::string(15, 'x') + "ab" + std::string(30, 'x'), "ab", 0},
    {"first_and_last_match_middle_differs", "axxb" + std::string(20, '-') + "ayyb" + std::string(20, '-'), "ayyb", 0},
    {"second_candidate_in_one_step",
     "abxb"
     "abab" +
         std::string(30, '-'),
     "ab", 1},
    {"from_past_the_only_hit", "ab" + std::string(40, 'x'), "ab", 1},
    {"from_at_the_end", "abab", "ab", 4},
    {"text_longer_than_texts", "abc", "abcd", 0},
    {"zero_bytes_between", std::string("na\0an\0", 6) + std::string(30, '\0') + "an", "an", 2},
    {"zero_byte_in_the_text", std::string(20, 'x') + std::string("a\0b", 3) + std::string(20, 'x'),
     std::string("a\0b", 3), 0},
    {"high_bytes", std::string(20, '\xE9') + "\xC9mile" + std::string(20, '\xFF'), "\xC9mile", 0},
    {"none", std::string(100, 'e') + "qx", "eqxz", 0},
    {"long_text", std::string(40, 'w') + "worshipper, devoted" + std::string(3, 'w'), "worshipper, devoted", 0},
    {"long_text_from_past_the_end", "worshipper, devoted", "worshipper, devoted", 20},
};

class TextScan : public testing::TestWithParam<ScanCase> {};

TEST_P(TextScan, AnswersAsStringFindDoes)
{
    const ScanCase& c = GetParam();
    const std::size_t expected = std::string_view(c.texts).find(c.text, c.from);
    EXPECT_EQ(FindText(c.texts, c.text, c.from), expected);
    EXPECT_EQ(FindTextByWords(c.texts, c.text, c.from), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextScan, testing::ValuesIn(kScanCases), test::CaseName{});

// Every hit of texts of one to twenty bytes (long texts take another way)
// over a buffer of few letters, where candidates are many, from every
// starting place.
TEST(TextScan, FindsEveryHitStringFindFinds)
{
    std::mt19937 random(3);
    std::uniform_int_distribution<int> letter('a', 'c');
    std::string texts(300, ' ');
    for (char& c : texts)
        c = static_cast<char>(letter(random));
    for (std::size_t length = 1; length <= 20; ++length) {
        const std::string text = texts.substr(100 + length, length);
        for (std::size_t from = 0; from <= texts.size(); ++from) {
            const std::size_t expected = std::string_view(texts).find(text, from);
            ASSERT_EQ(FindText(texts, text, from), expected) << "text " << text << " from " << from;
            ASSERT_EQ(FindTextByWords(texts, text, from), expected) << "text " << text << " from " << from;
        }
    }
}

} // namespace
} // namespace tamsel
