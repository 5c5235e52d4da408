// Two people's lists side by side: which names both have, by any spelling
// that is the same name, in which order, with whose stars.
#include "core/shortlist_comparison.h"
#include "core/shortlist_text.h"
#include "table_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace tamsel {

// GoogleTest finds a PrintTo by argument-dependent lookup, so this one has to stand in the
// namespace of ComparedName; inside the unnamed namespace below, a failed row would print without
// it.
void PrintTo(const ComparedName& name, std::ostream* out)
{
    // A missing count prints as "-" and a count of nought as 0, so `5/-` (not on the other list)
    // can be told from `5/0` (on it, without stars).
    const auto stars = [](std::optional<int> given) { return given ? std::to_string(*given) : std::string("-"); };
    *out << '"' << name.Name << "\" " << stars(name.MyStars) << '/' << stars(name.TheirStars);
}

namespace {

using test::PrintTo;

using Rows = std::vector<ComparedName>;
// Marks the list that lacks the name. It is not 0, which stands for a name that is on the list
// without stars.
constexpr std::optional<int> kNone = std::nullopt;

// In the file bytes a name takes one line, and a line of tabs after it gives its stars, one per
// tab: "Anna\n\t\t\n" is Anna with 2. A name with no tab line has 0.
struct CompareCase {
    const char* what;
    std::string mine;   // favourites file bytes
    std::string theirs; // the bytes of the file handed over
    Rows both;
    Rows onlyMine;
    Rows onlyTheirs;
};

// Rows are expected by stars added up, highest first, and then by name. In the first case Dora
// leads with 0+5, while Anna (2+1), Bea (1+2) and Cara (3+0) tie at 3 and fall back on the
// alphabet. The UTF-16 cases pass a byte count because a plain literal would end at its first zero
// byte: 10 is the two-byte mark plus four two-byte letters.
const CompareCase kCompareCases[] = {
    {"BothOrderedByStarsAddedUpThenName",
     "Anna\n\t\t\nBea\n\t\nCara\n\t\t\t\nDora\n",
     "dora\n\t\t\t\t\t\nCara\nBea\n\t\t\nAnna\n\t",
     {{"Dora", 0, 5}, {"Anna", 2, 1}, {"Bea", 1, 2}, {"Cara", 3, 0}},
     {},
     {}},
    {"OnlyOneSideEachByItsStars",
     "Anna\nBea\n\t\t\nZoe\n\t\t\t\t\t\n",
     "Cara\nDora\n\t\n",
     {},
     {{"Zoe", 5, kNone}, {"Bea", 2, kNone}, {"Anna", 0, kNone}},
     {{"Dora", kNone, 1}, {"Cara", kNone, 0}}},
    {"LetterCaseAsideMySpellingShown", "ANNA\n", "anna\n\t\t\n", {{"ANNA", 0, 2}}, {}, {}},
    {"OnlyAToZHaveALowerForm",
     "\xC3\x89mile\n",
     "\xC3\xA9mile\n",
     {},
     {{"\xC3\x89mile", 0, kNone}},
     {{"\xC3\xA9mile", kNone, 0}}},
    {"HomonymsAreOneName",
     "Anna [2]\n\t\t\nBea [1]\n",
     "Anna [14]\n\t\nAnna\n\t\t\t\nBea [2]\n",
     {{"Anna [2]", 2, 3}, {"Bea [1]", 0, 0}},
     {},
     {}},
    {"OfHomonymsOnOneListTheMostStarsStand",
     "Anna [1]\nAnna [2]\n\t\t\t\t\nAnna [3]\n\t\n",
     "Bea\n",
     {},
     {{"Anna [2]", 4, kNone}},
     {{"Bea", kNone, 0}}},
    {"ANumberThatIsNoHomonymNumberStays",
     "Anna [x]\nAnna[2]\n",
     "Anna\n",
     {},
     {{"Anna [x]", 0, kNone}, {"Anna[2]", 0, kNone}},
     {{"Anna", kNone, 0}}},
    {"DuplicatesOfTheirsKeepTheMostStars", "Anna\n", "Anna\nanna\n\t\t\t\nANNA\n\t\n", {{"Anna", 0, 3}}, {}, {}},
    {"Windows1252NameMeetsItsUtf8Spelling",
     "Ren\xC3\xA9\n\t\n",
     "Ren\xE9\r\n\t\t\r\n",
     {{"Ren\xC3\xA9", 1, 2}},
     {},
     {}},
    {"MyOwnWindows1252NameShownAsUtf8", "Zo\xEB\n", "Anna\n", {}, {{"Zo\xC3\xAB", 0, kNone}}, {{"Anna", kNone, 0}}},
    {"Utf16LittleEndianWithStars",
     "Anna\n",
     std::string("\xFF\xFE"
                 "A\0n\0n\0a\0\r\0\n\0\t\0\r\0\n\0Z\0o\0\xEB\0\r\0\n\0",
                 26),
     {{"Anna", 0, 1}},
     {},
     {{"Zo\xC3\xAB", kNone, 0}}},
    {"Utf16BigEndian", "Anna\n", std::string("\xFE\xFF\0A\0n\0n\0a", 10), {{"Anna", 0, 0}}, {}, {}},
    {"Utf8ByteOrderMark",
     "Anna\n",
     "\xEF\xBB\xBF"
     "Anna\n\t\t\n",
     {{"Anna", 0, 2}},
     {},
     {}},
    {"EmptyTheirs", "Anna\n\t\n", "", {}, {{"Anna", 1, kNone}}, {}},
    {"EmptyMine", "", "\n\n  \nAnna\n", {}, {}, {{"Anna", kNone, 0}}},
    {"BothEmpty", "", "", {}, {}, {}},
    {"NumbersInNamesByValue", "", "Anna 10\nAnna 9\n", {}, {}, {{"Anna 9", kNone, 0}, {"Anna 10", kNone, 0}}},
};

class CompareShortlistsCase : public testing::TestWithParam<CompareCase> {};

TEST_P(CompareShortlistsCase, SplitsIntoThreePartsBestFirst)
{
    const FavouriteNames mine = FavouriteNames::FromBytes(GetParam().mine);
    // Only the list handed over is converted first, as it may come in UTF-16 or with a byte order
    // mark. My own bytes go in as they are, and a Windows-1252 name among them is still expected
    // to come out as UTF-8.
    const FavouriteNames theirs = FavouriteNames::FromBytes(ShortlistTextToUtf8(GetParam().theirs));
    const ShortlistComparison compared = CompareShortlists(mine, theirs);
    EXPECT_EQ(compared.Both, GetParam().both);
    EXPECT_EQ(compared.OnlyMine, GetParam().onlyMine);
    EXPECT_EQ(compared.OnlyTheirs, GetParam().onlyTheirs);
}

INSTANTIATE_TEST_SUITE_P(Shortlists, CompareShortlistsCase, testing::ValuesIn(kCompareCases), test::CaseName{});

// Lists of 100,000 names, half of them shared, come out whole and in order.
TEST(CompareShortlists, HugeListsComeOutWholeAndInOrder)
{
    // Mine runs from 0 to 99,999 and theirs from 50,000 to 149,999, so each of the three parts
    // must hold 50,000 names.
    constexpr int kNames = 100'000;
    std::string mine;
    std::string theirs;
    for (int i = 0; i < kNames; ++i) {
        mine.append("Name ").append(std::to_string(i)).append("\n");
        // When i is a multiple of 6 this writes a blank line, which must count as no stars and not
        // as a name.
        mine.append(static_cast<std::size_t>(i % 6), '\t').append("\n");
        theirs.append("NAME ").append(std::to_string(i + kNames / 2)).append("\n");
    }
    const ShortlistComparison compared =
        CompareShortlists(FavouriteNames::FromBytes(mine), FavouriteNames::FromBytes(theirs));
    // The sizes are asserted, not just expected, because front() and back() below are undefined on
    // an empty vector.
    ASSERT_EQ(compared.Both.size(), std::size_t{kNames / 2});
    ASSERT_EQ(compared.OnlyMine.size(), std::size_t{kNames / 2});
    ASSERT_EQ(compared.OnlyTheirs.size(), std::size_t{kNames / 2});
    // 50003 is the first shared number that leaves 5 when divided by 6, and 99996 the last that
    // leaves 0. Theirs has no stars, so mine alone decides the order.
    EXPECT_EQ(compared.Both.front(), (ComparedName{"Name 50003", 5, 0}));
    EXPECT_EQ(compared.Both.back(), (ComparedName{"Name 99996", 0, 0}));
    EXPECT_EQ(compared.OnlyTheirs.front(), (ComparedName{"NAME 100000", kNone, 0}));
    EXPECT_TRUE(std::ranges::is_sorted(compared.OnlyMine, [](const ComparedName& a, const ComparedName& b) {
        return a.StarsAddedUp() > b.StarsAddedUp();
    }));
}

} // namespace
} // namespace tamsel
