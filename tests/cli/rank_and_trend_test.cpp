/*
 * Checks the popularity filters of "search", the "rising" and "falling" lists and the messages for
 * wrong options. Expected results are not written out: they are worked out from
 * ReferencePopularity and, for searches, from a direct call of Search, then compared with what the
 * program prints. Each table row therefore states its request twice, once as command-line
 * arguments and once as values for the reference, and the two must be kept in step. Mistakes are
 * the exception, with their messages spelled out in full.
 */
#include "lookup_process.h"
#include "reference_popularity.h"
#include "table_case.h"

#include "core/name_tables.h"
#include "core/origin_categories.h"
#include "core/search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tamsel::test {
namespace {

using Lines = std::vector<std::string>;
using tamsel::test::PrintTo;

// One search, given to the program as options and text and to Expected as method, filter and base.
// A change to one side without the other makes the row fail or test something else.
struct FilterRow {
    const char* what;
    std::vector<std::string> options; // before the text
    std::string text;
    SearchMethod method;
    PopularityFilter filter; // what the options ask for
    SearchOptions base = {}; // what the other options ask for
};

class SearchPopularityOptions : public testing::TestWithParam<FilterRow> {};

// The names the reference passes, among those found without the filter, in
// the order asked for.
Lines Expected(const FilterRow& row)
{
    const ReferencePopularity& reference = ReferencePopularity::Get();
    // Year 0 stands for a request without --year, which means the last year, 2024.
    const int year = row.filter.Year == 0 ? 2024 : row.filter.Year;
    // The span is cut off at 1880, the first year. For 1980 and a span of 20 it starts in 1960;
    // for 1885 and a span of 10 it would start in 1880, not 1875.
    const int spanStart = std::max(1880, year - row.filter.Span);
    std::vector<std::pair<std::string, double>> found;
    for (std::string_view name : Search(row.text, row.method, row.base)) {
        const NameEntry* entry = FindEntryOfName(name);
        if (!reference.Passes(entry->Name, entry->Meaning, row.filter))
            continue;
        const auto figures = reference.FiguresOf(entry->Name, entry->Meaning, year, spanStart);
        // The number to sort by: births, the ratio of the change, or 0 for every name when the
        // order is by name.
        found.emplace_back(std::string(name), row.filter.Order == ResultOrder::Births
                                                  ? static_cast<double>(figures.births)
                                              : row.filter.Order == ResultOrder::Rise ? figures.ratio
                                                                                      : 0.0);
    }
    // Largest first. The sort must be stable: equal numbers keep the order Search gave, and in
    // order of name, where all are 0, that is the whole list unchanged.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    Lines lines;
    for (const auto& name : found)
        lines.push_back(name.first);
    return lines;
}

TEST_P(SearchPopularityOptions, ListTheNamesTheAssetSays)
{
    const FilterRow& row = GetParam();
    std::vector<std::string> arguments{"search"};
    arguments.insert(arguments.end(), row.options.begin(), row.options.end());
    arguments.push_back(row.text);
    const LookupRun run = RunLookup(arguments);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");
    const Lines expected = Expected(row);
    // Without this, a row that matches nothing would pass by comparing two empty lists.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(run.OutLines(), expected);
}

// Sets every field, so a row shows its whole filter. Rows whose options give no N pass 500, and
// rows without --span pass 10.
PopularityFilter Filter(RankBand band, int top, int year, Trend trend, int span, ResultOrder order)
{
    PopularityFilter filter;
    filter.Band = band;
    filter.TopCount = top;
    filter.Year = year;
    filter.Direction = trend;
    filter.Span = span;
    filter.Order = order;
    return filter;
}

// The same choice as --no-boy, --no-boy-girl and --only-category "Irish Name". All categories are
// cleared first, then the one is set; the other way round nothing would be left on.
SearchOptions IrishGirls()
{
    SearchOptions options;
    options.BoyOn = false;
    options.BoyGirlOn = false;
    options.CategoryOn.fill(false);
    options.CategoryOn[static_cast<std::size_t>(*FindCategoryByCaption("Irish Name"))] = true;
    return options;
}

// GoogleTest accepts only letters, digits and underscores in the name of a parameterized case and
// needs each to be unique, so the first field keeps to that.
const FilterRow kFilterRows[] = {
    {"top_500_of_the_last_year",
     {"--rank", "top:500"},
     "ja",
     SearchMethod::Exact,
     Filter(RankBand::Top, 500, 0, Trend::Any, 10, ResultOrder::Name)},
    {"irish_girls_outside_the_top_500",
     {"--no-boy", "--no-boy-girl", "--only-category", "Irish Name", "--rank=outside:500", "--method", "related"},
     "a",
     SearchMethod::Related,
     Filter(RankBand::OutsideTop, 500, 0, Trend::Any, 10, ResultOrder::Name),
     IrishGirls()},
    {"never_in_the_top_1000_in_order_of_births",
     {"--rank", "never", "--order", "births", "--year", "1990"},
     "ka",
     SearchMethod::Exact,
     Filter(RankBand::NeverTop1000, 500, 1990, Trend::Any, 10, ResultOrder::Births)},
    {"without_records",
     {"--rank", "none", "--method", "contain"},
     "welsh",
     SearchMethod::Contain,
     Filter(RankBand::NoRecords, 500, 0, Trend::Any, 10, ResultOrder::Name)},
    {"sounds_like_aiden_rising_fastest_first",
     {"--method", "sounds", "--trend", "rising", "--order", "rise"},
     "aiden",
     SearchMethod::SoundsLike,
     Filter(RankBand::Any, 500, 0, Trend::Rising, 10, ResultOrder::Rise)},
    {"falling_over_20_years_to_1980",
     {"--span", "20", "--trend", "falling", "--year", "1980"},
     "li",
     SearchMethod::Exact,
     Filter(RankBand::Any, 500, 1980, Trend::Falling, 20, ResultOrder::Name)},
    {"steady_in_the_top_100_by_births",
     {"--trend", "steady", "--rank", "top:100", "--order", "births"},
     "e",
     SearchMethod::Exact,
     Filter(RankBand::Top, 100, 0, Trend::Steady, 10, ResultOrder::Births)},
};

INSTANTIATE_TEST_SUITE_P(Rows, SearchPopularityOptions, testing::ValuesIn(kFilterRows), CaseName{});

// The change as a signed whole percentage: 1.25 gives "+25%" and 0.8 gives "-20%", where the minus
// comes from to_string. Rounding comes before the choice of sign, so 0.996 gives "+0%" and never
// "-0%".
std::string ChangeOf(double ratio)
{
    const long percent = std::lround((ratio - 1.0) * 100.0);
    std::string text = percent >= 0 ? "+" : "";
    text += std::to_string(percent);
    text += '%';
    return text;
}

// One list, as arguments and again as the year, sex, span, direction and length the reference is
// asked for.
struct ChangeRow {
    const char* what;
    std::vector<std::string> arguments;
    int year;
    char sex;
    int span;
    bool rising;
    std::size_t count;
};

class ChangeLists : public testing::TestWithParam<ChangeRow> {};

TEST_P(ChangeLists, PrintEachNameWithItsChange)
{
    const ChangeRow& row = GetParam();
    Lines expected;
    for (const auto& [name, ratio] : ReferencePopularity::Get().Changed(row.year, row.sex, row.span, row.rising)) {
        // The reference is not told the count, so the list is cut here. If it has fewer names than
        // that, all of them are expected.
        if (expected.size() == row.count)
            break;
        std::string line = name;
        line += '\t';
        line += ChangeOf(ratio);
        expected.push_back(line);
    }
    const LookupRun run = RunLookup(row.arguments);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.OutLines(), expected);
}

// The first row gives neither --span nor --count and so pins their defaults, 10 years and 20
// names. The others set both, in either spelling, with a space or with "=".
const ChangeRow kChangeRows[] = {
    {"girls_rising_by_default_20_over_10_years", {"rising", "--year", "2024", "--girl"}, 2024, 'F', 10, true, 20},
    {"boys_rising_5_over_3_years",
     {"rising", "--boy", "--year=2010", "--count", "5", "--span", "3"},
     2010,
     'M',
     3,
     true,
     5},
    {"girls_falling_over_25_years",
     {"falling", "--girl", "--year", "1975", "--span=25", "--count=40"},
     1975,
     'F',
     25,
     false,
     40},
};

INSTANTIATE_TEST_SUITE_P(Rows, ChangeLists, testing::ValuesIn(kChangeRows), CaseName{});

// The message is kept without the program's name in front and the line end, which the test adds.
struct MistakeRow {
    const char* what;
    std::vector<std::string> arguments;
    std::string message;
};

class PopularityMistakes : public testing::TestWithParam<MistakeRow> {};

TEST_P(PopularityMistakes, ExitWithTwoAndOneLine)
{
    const MistakeRow& row = GetParam();
    const LookupRun run = RunLookup(row.arguments);
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Out, "");
    // Compared whole, so a second line or a usage text after the message would fail.
    EXPECT_EQ(run.Err, "tamsel-lookup: " + row.message + "\n");
}

// The upper bound for --span depends on the year, because the span may not reach back past 1880:
// 1910 allows 30, 1881 allows 1, and without --year 2024 allows 144. In the 1910 row --span comes
// before --year, so the bound cannot be settled while options are still being read.
const MistakeRow kMistakeRows[] = {
    {"rank_unknown",
     {"search", "--rank", "best", "a"},
     "option \"--rank\" needs any, top:N, outside:N (N 1 to 1000), never or none, not \"best\"; see \"tamsel-lookup "
     "search --help\""},
    {"rank_top_0",
     {"search", "--rank", "top:0", "a"},
     "option \"--rank\" needs any, top:N, outside:N (N 1 to 1000), never or none, not \"top:0\"; see \"tamsel-lookup "
     "search --help\""},
    {"rank_outside_without_number",
     {"search", "--rank", "outside:", "a"},
     "option \"--rank\" needs any, top:N, outside:N (N 1 to 1000), never or none, not \"outside:\"; see "
     "\"tamsel-lookup search --help\""},
    {"trend_unknown",
     {"search", "--trend", "up", "a"},
     "option \"--trend\" needs any, rising, falling or steady, not \"up\"; see \"tamsel-lookup search --help\""},
    {"order_unknown",
     {"search", "--order", "popular", "a"},
     "option \"--order\" needs name, births or rise, not \"popular\"; see \"tamsel-lookup search --help\""},
    {"year_too_late",
     {"search", "--year", "2025", "a"},
     "option \"--year\" needs a number from 1880 to 2024, not \"2025\"; see \"tamsel-lookup search --help\""},
    {"span_past_1880",
     {"search", "--span", "31", "--year", "1910", "a"},
     "option \"--span\" needs a number from 1 to 30, not \"31\"; see \"tamsel-lookup search --help\""},
    {"span_zero",
     {"search", "--span", "0", "a"},
     "option \"--span\" needs a number from 1 to 144, not \"0\"; see \"tamsel-lookup search --help\""},
    {"rising_without_year", {"rising", "--girl"}, "option \"--year\" is needed; see \"tamsel-lookup rising --help\""},
    {"rising_without_sex", {"rising", "--year", "2024"}, "give --boy or --girl; see \"tamsel-lookup rising --help\""},
    {"falling_both_sexes",
     {"falling", "--year", "2024", "--boy", "--girl"},
     "give --boy or --girl, not both; see \"tamsel-lookup falling --help\""},
    {"falling_count_too_large",
     {"falling", "--year", "2024", "--boy", "--count", "1001"},
     "option \"--count\" needs a number from 1 to 1000, not \"1001\"; see \"tamsel-lookup falling --help\""},
    {"rising_span_past_1880",
     {"rising", "--year", "1881", "--boy", "--span", "2"},
     "option \"--span\" needs a number from 1 to 1, not \"2\"; see \"tamsel-lookup rising --help\""},
    {"rising_with_an_operand",
     {"rising", "--year", "2024", "--boy", "Liam"},
     "unexpected argument \"Liam\"; see \"tamsel-lookup rising --help\""},
};

INSTANTIATE_TEST_SUITE_P(Rows, PopularityMistakes, testing::ValuesIn(kMistakeRows), CaseName{});

// A plain test beside the parameterized ones of the same name. Those run under the prefix "Rows/",
// so the two suites stay apart.
TEST(ChangeLists, HelpStatesTheTrendRule)
{
    const LookupRun run = RunLookup({"rising", "--help"});
    EXPECT_EQ(run.ExitCode, 0);
    // The help states the factor itself, so this text has to change together with the rule for a
    // rising name.
    EXPECT_NE(run.Out.find("at least 1.25 times"), std::string::npos);
    EXPECT_NE(RunLookup({"--help"}).Out.find("rising"), std::string::npos);
    EXPECT_NE(RunLookup({"search", "--help"}).Out.find("--order name|births|rise"), std::string::npos);
}

} // namespace
} // namespace tamsel::test
