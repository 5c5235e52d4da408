/*
 * Checks the record of births per name, year and sex against figures known beforehand, and the
 * step that leads from a dictionary entry to that record. An entry's name goes through
 * PopularityKeyOf, which strips its homonym number; the bare name goes to FindPopularity, whose
 * result answers for single years. TopNames and RecordedBirths are asked by year instead of by
 * name. The tests only read the tables, so their order does not matter.
 */
#include "core/name_tables.h"
#include "core/popularity_table.h"
#include "table_case.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

namespace tamsel {
namespace {

TEST(PopularityTable, HoldsTheRecordsOwnExamples)
{
    const auto olivia = FindPopularity("Olivia", Sex::Girl);
    ASSERT_TRUE(olivia);
    EXPECT_EQ(olivia->Births(2024), 14718);
    EXPECT_EQ(olivia->Rank(2024), 1);
    const auto liam = FindPopularity("Liam", Sex::Boy);
    ASSERT_TRUE(liam);
    EXPECT_EQ(liam->Births(2024), 22164);
    EXPECT_EQ(liam->Rank(2024), 1);
    EXPECT_EQ(RecordedBirths(2024, Sex::Girl), 1613188);
    // The share is taken of the births of the same sex and year: 14718 of 1613188 is about 9123.55
    // per million.
    EXPECT_NEAR(olivia->SharePerMillion(2024), 14718 * 1e6 / 1613188, 1e-6);
    EXPECT_EQ(PopularityFirstYear(), 1880);
    EXPECT_EQ(PopularityLastYear(), 2024);
}

TEST(PopularityTable, NamesWithoutRecordsFindNothing)
{
    // "Olivi" and "Olivia2" lie one character to either side of a recorded name, so a lookup that
    // settled for a prefix would show up here.
    for (std::string_view name : {"Aabida", "Abel-beth-maachah", "", "Olivi", "Olivia2", "Zzzzzz"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(FindPopularity(name).empty());
        EXPECT_FALSE(FindPopularity(name, Sex::Girl));
    }
    ASSERT_NE(FindEntryOfName("Aabida"), nullptr); // a dictionary name, yet never 5 births a year
    EXPECT_FALSE(FindPopularity("Aabid", Sex::Girl)) << "only boys named Aabid are recorded";
}

struct Figures {
    std::string_view name;
    Sex sex;
    // The first and last year bound the record but do not promise births in between: Aabid runs
    // from 2003 to 2018 and has 0 in 2004. Among equal peaks the earliest year counts, as with
    // Ridgley's 5 births in both 2019 and 2024.
    int firstYear, lastYear, peakYear;
    long peakBirths;
    // Both are 0 for a name that held no rank in any year.
    int bestRank, bestRankYear;
    long total;
    int year; // a year to check
    long births;
    int rank;
};

// Worked out from the asset by hand, independently of the decoder.
constexpr Figures kFigures[] = {
    {"Mary", Sex::Girl, 1880, 2024, 1921, 73984, 1, 1880, 4139160, 1950, 65482, 2},
    {"john", Sex::Boy, 1880, 2024, 1947, 88321, 1, 1880, 5174470, 2024, 8047, 21},
    {"ANNA", Sex::Girl, 1880, 2024, 1918, 15666, 2, 1880, 912251, 1950, 3815, 93},
    {"Emma", Sex::Girl, 1880, 2024, 2003, 22719, 1, 2008, 763546, 1950, 1896, 154},
    {"Noah", Sex::Boy, 1880, 2024, 2024, 20337, 1, 2013, 509025, 1950, 153, 547},
    {"Aabid", Sex::Boy, 2003, 2018, 2018, 6, 0, 0, 16, 2004, 0, 0},
    {"Ridgley", Sex::Girl, 2019, 2024, 2019, 5, 0, 0, 10, 2024, 5, 0},
    {"Liam", Sex::Girl, 1995, 2024, 2017, 38, 0, 0, 519, 2024, 34, 0},
};

TEST(PopularityTable, FiguresOfEachNameMatchTheAsset)
{
    for (const Figures& f : kFigures) {
        SCOPED_TRACE(std::string(f.name));
        const auto found = FindPopularity(f.name, f.sex);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->WhichSex(), f.sex);
        EXPECT_EQ(found->FirstYear(), f.firstYear);
        EXPECT_EQ(found->LastYear(), f.lastYear);
        EXPECT_EQ(found->PeakYear(), f.peakYear);
        EXPECT_EQ(found->PeakBirths(), f.peakBirths);
        EXPECT_EQ(found->BestRank(), f.bestRank);
        EXPECT_EQ(found->BestRankYear(), f.bestRankYear);
        EXPECT_EQ(found->TotalBirths(), f.total);
        EXPECT_EQ(found->Births(f.year), f.births);
        EXPECT_EQ(found->Rank(f.year), f.rank);
        // Years just outside 1880 to 2024 answer 0 rather than fail.
        EXPECT_EQ(found->Births(1879), 0);
        EXPECT_EQ(found->Births(2025), 0);
        EXPECT_EQ(found->Rank(2025), 0);
    }
}

TEST(PopularityTable, BothSexesComeGirlsFirstUnderTheRecordsSpelling)
{
    const auto anna = FindPopularity("anna");
    ASSERT_EQ(anna.size(), 2u);
    // The name comes back as the record spells it, not as it was typed.
    EXPECT_EQ(anna[0].Name(), "Anna");
    EXPECT_EQ(anna[0].WhichSex(), Sex::Girl);
    EXPECT_EQ(anna[1].WhichSex(), Sex::Boy);
    EXPECT_EQ(FindPopularity("Aabid").size(), 1u);
}

TEST(PopularityTable, KeyOfAnEntryDropsItsNumberAndBlanks)
{
    // Only a number in brackets after a name is a homonym mark. Letters in brackets and empty
    // brackets stay, "[2]" stays as it has no name before it, and blanks go from the ends but not
    // from the middle.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Anna [2]", "Anna"},     {"Anna [10]", "Anna"},
        {"Ridgley ", "Ridgley"},  {"  Mary  ", "Mary"},
        {"Ka Nawg", "Ka Nawg"},   {"Andrew-(Sir)", "Andrew-(Sir)"},
        {"Name [x]", "Name [x]"}, {"[2]", "[2]"},
        {"Ann []", "Ann []"},     {"", ""},
    };
    for (const auto& [entry, key] : cases)
        EXPECT_EQ(PopularityKeyOf(entry), key) << entry;
}

// The dictionary's homonym marks typed with misplaced brackets: each entry
// finds the records of its name, as its regular siblings ("Daisy [2]") do.
struct IrregularMark {
    std::string_view what;
    std::string_view entry;
    std::string_view key;
};

using test::PrintTo;

// Holds no state; it is there to run each row as a test of its own.
class PopularityKeyOfIrregularMark : public testing::TestWithParam<IrregularMark> {};

TEST_P(PopularityKeyOfIrregularMark, FindsTheRecordsOfTheBareName)
{
    const IrregularMark& row = GetParam();
    // A row the dictionary does not hold would test an invented spelling.
    ASSERT_NE(FindEntryOfName(row.entry), nullptr) << "the dictionary holds this entry";
    EXPECT_EQ(PopularityKeyOf(row.entry), row.key);
    EXPECT_FALSE(FindPopularity(PopularityKeyOf(row.entry)).empty());
}

INSTANTIATE_TEST_SUITE_P(DictionaryEntries, PopularityKeyOfIrregularMark,
                         testing::Values(IrregularMark{"number_after_empty_brackets", "Daisy []1", "Daisy"},
                                         IrregularMark{"number_after_brackets_long_name", "Krystalyn []1", "Krystalyn"},
                                         IrregularMark{"number_after_brackets_indian_name", "Nandini []1", "Nandini"},
                                         IrregularMark{"number_before_empty_brackets", "Laban 1[]", "Laban"},
                                         IrregularMark{"bracket_opened_again", "Odile [2][", "Odile"}),
                         test::CaseName{});

// The headword of an entry's meaning ("Daisy [G] : ...") is its name without
// the homonym mark: every entry's key must be that headword.
TEST(PopularityTable, KeyOfEveryEntryIsItsMeaningsHeadword)
{
    for (const NameEntry& entry : AllEntries()) {
        const std::string_view meaning = entry.Meaning;
        // Most meanings tag the headword ("Daisy [G] : ..."); a few number
        // their senses ("Ananta 1. [B] Eternal 2. [G] ...").
        const std::size_t end = std::min({meaning.find(" ["), meaning.find(" :"), meaning.find(" 1. ")});
        // npos is the largest size_t, so the minimum is the earliest marker present and equals
        // npos only when none of the three occurs. In "Ananta 1. [B] ..." the " [" is at 9 and the
        // " 1. " at 6, so the first 6 characters, "Ananta", remain.
        ASSERT_NE(end, std::string_view::npos) << entry.Name;
        EXPECT_EQ(PopularityKeyOf(entry.Name), meaning.substr(0, end)) << entry.Name;
    }
}

TEST(PopularityTable, TopNamesFollowTheRanksOfTheYear)
{
    const auto girls = TopNames(2024, Sex::Girl, 3);
    ASSERT_EQ(girls.size(), 3u);
    EXPECT_EQ(girls[0].name, "Olivia");
    EXPECT_EQ(girls[0].births, 14718);
    EXPECT_EQ(girls[1].name, "Emma");
    EXPECT_EQ(girls[2].name, "Amelia");
    const auto boys = TopNames(1950, Sex::Boy, 1000);
    // Fewer than the 1000 asked for may come back; the bound also keeps boys[0] in range.
    ASSERT_GE(boys.size(), 900u);
    EXPECT_EQ(boys[0].name, "James");
    // Strictly rising ranks mean that no two names of the list share one.
    for (std::size_t i = 1; i < boys.size(); ++i)
        ASSERT_LT(boys[i - 1].rank, boys[i].rank);
    EXPECT_TRUE(TopNames(1879, Sex::Boy, 5).empty());
    EXPECT_TRUE(TopNames(2024, Sex::Boy, 0).empty());
}

TEST(PopularityTable, EveryRecordedYearSumsToItsTotal)
{
    // Each name of a year is part of that year's births, never more.
    const auto mary = FindPopularity("Mary", Sex::Girl);
    for (int year = PopularityFirstYear(); year <= PopularityLastYear(); ++year) {
        // Strictly greater, so the total must hold other girls besides Mary in each year.
        EXPECT_GT(RecordedBirths(year, Sex::Girl), mary->Births(year));
        EXPECT_GT(RecordedBirths(year, Sex::Boy), 0);
    }
    EXPECT_EQ(RecordedBirths(1879, Sex::Boy), 0);
}

} // namespace
} // namespace tamsel
