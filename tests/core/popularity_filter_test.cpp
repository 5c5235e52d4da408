/*
 * Checks filtering, ordering and trends by popularity against a second source, the reference,
 * which works out the same answers from the asset by its own route. Most tests run a search
 * without the feature, apply the reference to its results, and expect the real search to give the
 * same names in the same order. The grid test compares each stored birth and rank with the
 * reference, so the figures under the searches are covered too. The trend rule at the end is
 * tested with small numbers written by hand and needs no asset.
 */
#include "core/entry_popularity.h"
#include "core/name_tables.h"
#include "core/popularity_grid.h"
#include "core/popularity_trend.h"
#include "core/search.h"
#include "reference_popularity.h"
#include "table_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tamsel {
namespace {

using test::PrintTo;
using test::ReferencePopularity;

// Limits by rank alone and leaves the trend at its default. Year 0 stands for the latest year,
// 2024, as OrderKey spells out.
PopularityFilter Band(RankBand band, int topCount = kDefaultTopCount, int year = 0)
{
    PopularityFilter filter;
    filter.Band = band;
    filter.TopCount = topCount;
    filter.Year = year;
    return filter;
}

// Limits by trend alone. The comparison runs from year - span to year, so span 20 with year 1990
// compares 1970 with 1990.
PopularityFilter Trending(Trend trend, int span = kDefaultTrendSpan, int year = 0)
{
    PopularityFilter filter;
    filter.Direction = trend;
    filter.Span = span;
    filter.Year = year;
    return filter;
}

// Adds a trend to a rank filter. The year stays that of the rank filter and serves both, and the
// span stays as that filter has it.
PopularityFilter Both(PopularityFilter band, Trend trend)
{
    band.Direction = trend;
    return band;
}

SearchOptions WithPopularity(const PopularityFilter& filter)
{
    SearchOptions options;
    options.Popularity = filter;
    return options;
}

const NameEntry& EntryOf(std::string_view name)
{
    const NameEntry* entry = FindEntryOfName(name);
    EXPECT_NE(entry, nullptr) << name;
    return *entry;
}

// The meaning goes along with the name because it carries the gender tags, such as [B] and [G],
// which tell whose records count for the entry.
bool ReferencePasses(std::string_view name, const PopularityFilter& filter)
{
    const NameEntry& entry = EntryOf(name);
    return ReferencePopularity::Get().Passes(entry.Name, entry.Meaning, filter);
}

struct FilterCase {
    const char* what;
    SearchMethod method;
    std::string_view text;
    PopularityFilter filter;
};

class PopularityFilterSearch : public testing::TestWithParam<FilterCase> {};

// Filtering keeps the order of the unfiltered search, so comparing the two lists as they stand
// checks order as well as content.
TEST_P(PopularityFilterSearch, FindsWhatTheAssetSays)
{
    const FilterCase& row = GetParam();
    const std::vector<std::string_view> unfiltered = Search(row.text, row.method, SearchOptions{});
    std::vector<std::string_view> expected;
    for (std::string_view name : unfiltered) {
        if (ReferencePasses(name, row.filter))
            expected.push_back(name);
    }
    const std::vector<std::string_view> found = Search(row.text, row.method, WithPopularity(row.filter));
    EXPECT_EQ(found, expected);
    // A filter that leaves nothing out would make the comparison above pass even if it were
    // ignored, so each case must drop at least one name.
    EXPECT_LT(found.size(), unfiltered.size()) << "the case should leave names out";
}

// Rows without a year are judged at 2024. The last two combine rank and trend, and a name must
// pass both.
const FilterCase kFilterCases[] = {
    {"related_a_top_100_of_2024", SearchMethod::Related, "a", Band(RankBand::Top, 100)},
    {"exact_em_top_10_of_1950", SearchMethod::Exact, "em", Band(RankBand::Top, 10, 1950)},
    {"exact_ma_top_1000_of_1880", SearchMethod::Exact, "ma", Band(RankBand::Top, 1000, 1880)},
    {"exact_em_outside_top_500_of_2000", SearchMethod::Exact, "em", Band(RankBand::OutsideTop, 500, 2000)},
    {"contain_irish_never_in_the_top_1000", SearchMethod::Contain, "irish", Band(RankBand::NeverTop1000)},
    {"related_ia_without_records", SearchMethod::Related, "ia", Band(RankBand::NoRecords)},
    {"exact_ja_rising_over_10_years", SearchMethod::Exact, "ja", Trending(Trend::Rising)},
    {"related_an_falling_1970_to_1990", SearchMethod::Related, "an", Trending(Trend::Falling, 20, 1990)},
    {"related_el_steady", SearchMethod::Related, "el", Trending(Trend::Steady)},
    {"sounds_jeffrey_top_1000_of_1970", SearchMethod::SoundsLike, "jeffrey", Band(RankBand::Top, 1000, 1970)},
    {"sounds_aiden_outside_top_500_rising", SearchMethod::SoundsLike, "aiden",
     Both(Band(RankBand::OutsideTop, 500), Trend::Rising)},
    {"related_e_top_500_of_1950_falling", SearchMethod::Related, "e",
     Both(Band(RankBand::Top, 500, 1950), Trend::Falling)},
};

INSTANTIATE_TEST_SUITE_P(Cases, PopularityFilterSearch, testing::ValuesIn(kFilterCases), test::CaseName{});

TEST(PopularityFilterSearch, ListEverythingCodeListsWhatTheFilterPasses)
{
    // The code is searched with the Related method for the expected names and with Exact for the
    // result, so the method must make no difference to it either.
    for (const PopularityFilter& filter : {Band(RankBand::Top, 10), Band(RankBand::NoRecords)}) {
        std::vector<std::string_view> expected;
        for (std::string_view name : Search(kListEverythingCode, SearchMethod::Related, SearchOptions{})) {
            if (ReferencePasses(name, filter))
                expected.push_back(name);
        }
        SearchOptions options = WithPopularity(filter);
        options.BoyOn = options.GirlOn = options.BoyGirlOn = false; // the code ignores them
        EXPECT_EQ(Search(kListEverythingCode, SearchMethod::Exact, options), expected);
    }
}

TEST(PopularityFilterSearch, AnyRankAndTrendLeaveEveryName)
{
    PopularityFilter filter;
    // Year and span only say when to look. With rank and trend left at their defaults, they must
    // not remove a name by themselves.
    filter.Year = 1900;
    filter.Span = 50;
    EXPECT_EQ(Search("an", SearchMethod::Related, WithPopularity(filter)),
              Search("an", SearchMethod::Related, SearchOptions{}));
}

TEST(PopularityFilterSearch, NamesTaggedForBothSexesCountBothRecords)
{
    // Avery: a boy's name of old, a girl's in the top 100 of 2024.
    const auto popularity = EntryPopularity::Of(2024, 2014);
    const auto entries = AllEntries();
    // Figures are asked for by position in AllEntries, not by name, so the loop has to keep the
    // index of the entry it finds.
    for (std::uint32_t n = 0; n < entries.size(); ++n) {
        if (entries[n].Name != "Avery [1]" && entries[n].Name != "Avery [2]")
            continue;
        const auto figures = ReferencePopularity::Get().FiguresOf(entries[n].Name, entries[n].Meaning, 2024, 2014);
        EXPECT_EQ(popularity->Rank(n), figures.rank) << entries[n].Name;
        EXPECT_EQ(popularity->Births(n), figures.births) << entries[n].Name;
        EXPECT_DOUBLE_EQ(popularity->Rise(n), figures.ratio) << entries[n].Name;
    }
}

struct OrderCase {
    const char* what;
    SearchMethod method;
    std::string_view text;
    PopularityFilter filter;
};

class PopularityOrder : public testing::TestWithParam<OrderCase> {};

// The reference's figure of the order, for every name found.
double OrderKey(std::string_view name, const PopularityFilter& filter)
{
    const NameEntry& entry = EntryOf(name);
    const int year = filter.Year == 0 ? 2024 : filter.Year;
    const auto figures =
        ReferencePopularity::Get().FiguresOf(entry.Name, entry.Meaning, year, std::max(1880, year - filter.Span));
    // Births are turned into double so that both orders share one key type. Counts of this size
    // stay exact in a double, so ties remain ties.
    return filter.Order == ResultOrder::Births ? static_cast<double>(figures.births) : figures.ratio;
}

TEST_P(PopularityOrder, PutsTheLargestFirstAndKeepsTiesInTheirOrder)
{
    const OrderCase& row = GetParam();
    // The expected list is the same filtered search in name order, then sorted with the largest
    // first. The stable sort leaves names with equal figures in name order, which is the rule for
    // ties that the search must follow.
    PopularityFilter unordered = row.filter;
    unordered.Order = ResultOrder::Name;
    std::vector<std::string_view> expected = Search(row.text, row.method, WithPopularity(unordered));
    std::ranges::stable_sort(expected, std::ranges::greater{},
                             [&](std::string_view name) { return OrderKey(name, row.filter); });
    EXPECT_EQ(Search(row.text, row.method, WithPopularity(row.filter)), expected);
}

// Without a second argument, the order applies to all names found, for the latest year and the
// default span.
PopularityFilter Ordered(ResultOrder order, PopularityFilter filter = {})
{
    filter.Order = order;
    return filter;
}

// Band with RankBand::Any keeps every rank, so in the 1920 case it serves to set the year.
const OrderCase kOrderCases[] = {
    {"exact_em_by_births_in_2024", SearchMethod::Exact, "em", Ordered(ResultOrder::Births)},
    {"related_ell_by_births_in_1920", SearchMethod::Related, "ell",
     Ordered(ResultOrder::Births, Band(RankBand::Any, 500, 1920))},
    {"exact_ma_by_rise_over_10_years", SearchMethod::Exact, "ma", Ordered(ResultOrder::Rise)},
    {"sounds_jeffrey_by_births", SearchMethod::SoundsLike, "jeffrey", Ordered(ResultOrder::Births)},
    {"contain_welsh_top_1000_by_rise", SearchMethod::Contain, "welsh",
     Ordered(ResultOrder::Rise, Both(Band(RankBand::Top, 1000), Trend::Any))},
};

INSTANTIATE_TEST_SUITE_P(Cases, PopularityOrder, testing::ValuesIn(kOrderCases), test::CaseName{});

TEST(PopularityOrder, EmmaLeadsTheEmNamesOf2024ByBirths)
{
    const auto names = Search("em", SearchMethod::Exact, WithPopularity(Ordered(ResultOrder::Births)));
    ASSERT_FALSE(names.empty());
    // Only the first four letters are compared, because a shown name may carry a number, such as
    // "[2]", after it. This expectation is written by hand and does not pass through the
    // reference.
    EXPECT_EQ(names.front().substr(0, 4), "Emma");
}

// One list of fastest changes: the last year, the sex, how many years back the comparison starts,
// and the direction.
struct ChangeCase {
    const char* what;
    int year;
    Sex sex;
    int span;
    bool rising;
};

class PopularityChanges : public testing::TestWithParam<ChangeCase> {};

TEST_P(PopularityChanges, ListTheFastestFirst)
{
    const ChangeCase& row = GetParam();
    constexpr std::size_t kCount = 60;
    const auto found = row.rising ? RisingNames(row.year, row.sex, row.span, kCount)
                                  : FallingNames(row.year, row.sex, row.span, kCount);
    auto expected = ReferencePopularity::Get().Changed(row.year, row.sex == Sex::Boy ? 'M' : 'F', row.span, row.rising);
    // The reference returns every changed name and is cut here, while the tested functions take
    // the limit themselves. Taking the smaller number matters, because resize would otherwise fill
    // a short list with blank entries.
    expected.resize(std::min(expected.size(), kCount));
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].name, expected[i].first) << "place " << i;
        EXPECT_DOUBLE_EQ(found[i].ratio, expected[i].second) << found[i].name;
    }
}

// The spans reach the edges of the records: 1881 less 1 is 1880, the first year, and several cases
// end in 2024, the last.
const ChangeCase kChangeCases[] = {
    {"girls_rising_2014_to_2024", 2024, Sex::Girl, 10, true},   {"boys_rising_1990_to_2024", 2024, Sex::Boy, 34, true},
    {"girls_falling_1950_to_1960", 1960, Sex::Girl, 10, false}, {"boys_falling_2023_to_2024", 2024, Sex::Boy, 1, false},
    {"boys_rising_1880_to_1881", 1881, Sex::Boy, 1, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, PopularityChanges, testing::ValuesIn(kChangeCases), test::CaseName{});

TEST(PopularityGrid, HoldsEveryBirthAndRankOfTheAsset)
{
    const PopularityGrid& grid = PopularityGrid::Get();
    std::size_t checked = 0;
    for (std::size_t record = 0; record < grid.RecordCount(); ++record) {
        const char sex = grid.SexOf(record) == Sex::Boy ? 'M' : 'F';
        const auto* expected = ReferencePopularity::Get().Find(grid.NameOf(record), sex);
        ASSERT_NE(expected, nullptr) << grid.NameOf(record);
        // The ranked flag is kept apart from the yearly ranks, so it must agree with whether the
        // asset lists a rank for the record at all.
        ASSERT_EQ(grid.EverRanked(record), !expected->ranks.empty()) << grid.NameOf(record);
        for (int year = 1880; year <= 2024; ++year) {
            ASSERT_EQ(grid.Births(record, year), expected->BirthsIn(year)) << grid.NameOf(record) << ' ' << year;
            const auto rank = expected->ranks.find(year);
            // Rank 0 means unranked in that year. The reference simply has no entry for such a
            // year, so the missing one is turned into 0 before comparing.
            ASSERT_EQ(grid.Rank(record, year), rank == expected->ranks.end() ? 0 : rank->second)
                << grid.NameOf(record) << ' ' << year;
        }
        ++checked;
    }
    // Guards the loop itself: a grid with no records, or with some left out, would pass all the
    // checks above.
    EXPECT_EQ(checked, 41101u);
}

// Each end holds the births of the name and then all births of that year. The trend compares the
// two shares, not the bare counts.
struct TrendCase {
    const char* what;
    YearBirths start, end;
    Trend trend;
    std::string_view change;
};

class TrendRule : public testing::TestWithParam<TrendCase> {};

TEST_P(TrendRule, ClassifiesTheShareChange)
{
    const TrendCase& row = GetParam();
    const std::optional<double> ratio = ShareRatio(row.start, row.end);
    EXPECT_EQ(TrendOf(ratio), row.trend);
    // With no births at either end there is no ratio, and so no text to check. Such a case must
    // still be classed, as Trend::Any.
    if (ratio) {
        EXPECT_EQ(ChangeText(*ratio), row.change);
    }
}

const TrendCase kTrendCases[] = {
    {"no_births_at_either_end", {0, 1000}, {0, 1000}, Trend::Any, ""},
    {"a_quarter_more_is_rising", {100, 1000}, {125, 1000}, Trend::Rising, "+25%"},
    {"just_under_a_quarter_is_steady", {100, 1000}, {124, 1000}, Trend::Steady, "+24%"},
    {"a_fifth_less_is_falling", {100, 1000}, {80, 1000}, Trend::Falling, "-20%"},
    {"same_births_of_twice_the_babies_halve_the_share", {100, 1000}, {100, 2000}, Trend::Falling, "-50%"},
    {"first_records_count_from_5", {0, 1000}, {5, 1000}, Trend::Steady, "+0%"},
    {"from_none_to_20", {0, 1000}, {20, 1000}, Trend::Rising, "+300%"},
    {"to_none_from_50", {50, 1000}, {0, 1000}, Trend::Falling, "-90%"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TrendRule, testing::ValuesIn(kTrendCases), test::CaseName{});

} // namespace
} // namespace tamsel
