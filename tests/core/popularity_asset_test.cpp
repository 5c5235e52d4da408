// The popularity generator's checks of its assets: a births table that is
// whole and in order, and name rows that fit it. A fault stops the build with
// the asset, the line and the reason.
#include "data/popularity_asset.h"

#include "table_case.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

namespace tamsel::assets {
namespace {

using test::PrintTo;

constexpr char kBirthsHeader[] = "year\tsex\tbirths\tnames\n";
constexpr char kPopularityHeader[] = "name\tsex\tfirst_year\tbirths\ttop1000\n";
// Two whole years.
constexpr char kTwoYears[] = "year\tsex\tbirths\tnames\n"
                             "1880\tF\t90994\t942\n"
                             "1880\tM\t110490\t1058\n"
                             "1881\tF\t91953\t938\n"
                             "1881\tM\t100737\t1055\n";

// The second argument is just the name that opens each message. The text comes from memory and no
// file is opened.
YearTotals TotalsOf(const std::string& text)
{
    std::istringstream in(text);
    return ReadYearTotals(in, "births.tsv");
}

// Rows are always checked against the two years above. Years may thus run from 1880 to 1881, and
// births may not exceed the totals given there.
std::vector<PopularityRecord> RecordsOf(const std::string& text)
{
    std::istringstream in(text);
    return ReadPopularityRecords(in, "popularity.tsv", TotalsOf(kTwoYears));
}

// The message of the fault `read` stops with; empty when it reads.
template <typename Read> std::string FaultOf(Read read)
{
    // Other kinds of exception pass through and fail the test. A read that succeeds gives an empty
    // text, which matches none of the expected faults.
    try {
        read();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

TEST(PopularityAsset, ReadsAWholeBirthsTable)
{
    const YearTotals totals = TotalsOf(kTwoYears);
    EXPECT_EQ(totals.firstYear, 1880);
    EXPECT_EQ(LastYear(totals), 1881);
    ASSERT_EQ(totals.births.size(), 2u);
    // The first index is the year less firstYear, the second is 0 for girls and 1 for boys.
    // births[1][0] is therefore the girls of 1881.
    EXPECT_EQ(totals.births[1][0], 91953);
    EXPECT_EQ(totals.births[1][1], 100737);
    EXPECT_EQ(totals.names[0][1], 1058);
}

TEST(PopularityAsset, ReadsNameRowsThatFitTheTable)
{
    // The births column lists one figure a year from first_year on, so "2604,2698" covers 1880 and
    // 1881. The last column pairs years with ranks and may be empty, as for John, but its tab must
    // still be there.
    const std::vector<PopularityRecord> records =
        RecordsOf(std::string(kPopularityHeader) + "Anna\tF\t1880\t2604,2698\t1880:2;1881:2\nJohn\tM\t1881\t8769\t\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].births, (std::vector<long>{2604, 2698}));
    EXPECT_EQ(records[0].ranks, (std::vector<std::pair<int, long>>{{1880, 2}, {1881, 2}}));
    EXPECT_EQ(records[1].firstYear, 1881);
}

// One faulty table and the whole message it must stop with. The full text is compared, so
// rewording a message means changing its rows here too.
struct RejectedBirths {
    const char* what;
    std::string text;
    std::string fault;
};

class BirthsRejected : public testing::TestWithParam<RejectedBirths> {};

TEST_P(BirthsRejected, NamingTheLine)
{
    // GetParam is a static member, so the lambda can call it without capturing anything.
    EXPECT_EQ(FaultOf([] { TotalsOf(GetParam().text); }), GetParam().fault);
}

const std::string kFirstYear = std::string(kBirthsHeader) + "1880\tF\t90994\t942\n1880\tM\t110490\t1058\n";

// A missing last row shows only when the input ends, so that message bears no line number. A year
// skipped, repeated or begun with boys gives the same message, since the reader knows which row
// must come next and names that one.
const RejectedBirths kRejectedBirths[] = {
    {"the last year without its boys", kFirstYear + "1881\tF\t91953\t938\n",
     "births.tsv: the boys' (M) row of 1881 is missing; every year needs both"},
    {"a year without its girls", kFirstYear + "1881\tM\t100737\t1055\n",
     "births.tsv:4: expected the girls' (F) row of 1881: each year follows the one before, girls (F) first, "
     "then boys (M)"},
    {"a year left out", kFirstYear + "1882\tF\t107847\t1028\n1882\tM\t113686\t1061\n",
     "births.tsv:4: expected the girls' (F) row of 1881: each year follows the one before, girls (F) first, "
     "then boys (M)"},
    {"a year twice", kFirstYear + "1880\tF\t90994\t942\n",
     "births.tsv:4: expected the girls' (F) row of 1881: each year follows the one before, girls (F) first, "
     "then boys (M)"},
    {"boys before girls", std::string(kBirthsHeader) + "1880\tM\t110490\t1058\n1880\tF\t90994\t942\n",
     "births.tsv:2: expected the girls' (F) row of 1880: each year follows the one before, girls (F) first, "
     "then boys (M)"},
    {"no years", kBirthsHeader, "births.tsv: expected 1 to 255 years"},
    {"a CR at a line's end", std::string(kBirthsHeader) + "1880\tF\t90994\t942\r\n1880\tM\t110490\t1058\r\n",
     "births.tsv:2: control character 13"},
    {"a CR after the header", "year\tsex\tbirths\tnames\r\n", "births.tsv:1: control character 13"},
    {"another header", "year\tsex\tbirths\n",
     "births.tsv:1: the header must read \"year<TAB>sex<TAB>births<TAB>names\""},
    {"a sex other than F or M", std::string(kBirthsHeader) + "1880\tX\t90994\t942\n",
     "births.tsv:2: sex \"X\" is neither F nor M"},
    {"births that are no number", std::string(kBirthsHeader) + "1880\tF\tmany\t942\n",
     "births.tsv:2: births \"many\" is not a number from 1 to 100000000"},
    {"a field missing", std::string(kBirthsHeader) + "1880\tF\t90994\n",
     "births.tsv:2: expected 4 tab-separated fields, found 3"},
};

INSTANTIATE_TEST_SUITE_P(Table, BirthsRejected, testing::ValuesIn(kRejectedBirths), test::CaseName{});

// The row text goes right after the header and may hold more than one row.
struct RejectedNames {
    const char* what;
    std::string row;
    std::string fault;
};

class NameRowsRejected : public testing::TestWithParam<RejectedNames> {};

TEST_P(NameRowsRejected, NamingTheLine)
{
    EXPECT_EQ(FaultOf([] { RecordsOf(kPopularityHeader + GetParam().row); }), GetParam().fault);
}

const RejectedNames kRejectedNames[] = {
    {"more births than all girls of the year", "Anna\tF\t1881\t91954\t\n",
     "popularity.tsv:2: births of 1881 (91954) exceed all births of that sex (91953)"},
    {"births past the table's last year", "Anna\tF\t1881\t5,5\t\n", "popularity.tsv:2: births run past 1881"},
    {"a first year before the table's", "Anna\tF\t1879\t5\t\n",
     "popularity.tsv:2: first year \"1879\" is not a number from 1880 to 1881"},
    {"a CR at the line's end", "Anna\tF\t1880\t5,5\t\r\n", "popularity.tsv:2: control character 13"},
    {"rows out of order", "John\tM\t1880\t5\t\nAnna\tF\t1880\t5\t\n",
     "popularity.tsv:3: rows must be sorted by name, letter case aside, then sex, once each"},
    {"ranked years that do not rise", "Anna\tF\t1880\t5,5\t1881:2;1880:2\n",
     "popularity.tsv:2: ranked years must rise"},
};

INSTANTIATE_TEST_SUITE_P(Table, NameRowsRejected, testing::ValuesIn(kRejectedNames), test::CaseName{});

} // namespace
} // namespace tamsel::assets
