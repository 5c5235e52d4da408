/*
 * Runs the "popularity" and "top" commands and compares their output with fixed figures from the
 * records. Exit codes tell the outcomes apart: 0 when all names have records, 1 when one has none,
 * 2 when the command line itself is wrong. The tables list the arguments beside the expected
 * lines, and each case starts the program afresh, so the cases share no state.
 */
#include "lookup_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tamsel::test {
namespace {

using Lines = std::vector<std::string>;

// What only labels a failure; the program never sees it.
struct PopularityCase {
    std::string What;
    std::vector<std::string> Arguments;
    Lines Output;
};

TEST(Popularity, PrintsOneLinePerNameSexAndYearWithRecords)
{
    // Fields are split by tabs: name, sex, year, births, rank and, with --share, the share per
    // million. An empty rank still has its tab, so "5\t" ends such a line. Options may stand
    // before, between or after the names.
    const PopularityCase cases[] = {
        {"the records' own example",
         {"popularity", "--girl", "--from", "2024", "Olivia"},
         {"Olivia\tF\t2024\t14718\t1"}},
        {"a range, letter case aside",
         {"popularity", "olivia", "--girl", "--from=2022", "--to=2024"},
         {"Olivia\tF\t2022\t16654\t1", "Olivia\tF\t2023\t15313\t1", "Olivia\tF\t2024\t14718\t1"}},
        {"share per million",
         {"popularity", "--boy", "--from", "2024", "--share", "Liam"},
         {"Liam\tM\t2024\t22164\t1\t12921.26"}},
        {"years without records left out, rank empty",
         {"popularity", "Aabid", "--to", "2016"},
         {"Aabid\tM\t2003\t5\t", "Aabid\tM\t2016\t5\t"}},
        {"girls before boys, an entry's number dropped",
         {"popularity", "--from", "2024", "Liam [1]"},
         {"Liam\tF\t2024\t34\t", "Liam\tM\t2024\t22164\t1"}},
        {"names in the order given",
         {"popularity", "--girl", "--from", "2024", "Emma", "Amelia"},
         {"Emma\tF\t2024\t13485\t2", "Amelia\tF\t2024\t12740\t3"}},
    };
    for (const PopularityCase& c : cases) {
        SCOPED_TRACE(c.What);
        const LookupRun run = RunLookup(c.Arguments);
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_EQ(run.OutLines(), c.Output);
        EXPECT_EQ(run.Err, "");
    }
}

TEST(Popularity, NameWithoutRecordsExitsWithOneAndStillPrintsTheOthers)
{
    // --girl comes after both names and still applies to them. The name that fails is given first,
    // to show that the ones after it are still printed.
    LookupRun run = RunLookup({"popularity", "--from", "2024", "Aabida", "Olivia", "--girl"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.OutLines(), Lines{"Olivia\tF\t2024\t14718\t1"});
    EXPECT_EQ(run.Err, "tamsel-lookup: no U.S. records for girls of \"Aabida\"\n");
    run = RunLookup({"popularity", "--girl", "Aabid"}); // only boys have records
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "");
    run = RunLookup({"popularity", "Zzyzx"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "tamsel-lookup: no U.S. records of \"Zzyzx\"\n");
}

TEST(Popularity, MistakesExitWithTwo)
{
    // Each case has one mistake: a year outside 1880 to 2024, a range that runs backwards, a
    // missing or contradictory choice, a bad number or an extra operand.
    const std::vector<std::string> cases[] = {
        {"popularity", "--from", "1879", "Olivia"},
        {"popularity", "--to", "2025", "Olivia"},
        {"popularity", "--from", "2000", "--to", "1990", "Olivia"},
        {"popularity", "--boy", "--girl", "Olivia"},
        {"popularity"},
        {"popularity", "--from", "abc", "Olivia"},
        {"top", "--year", "1879", "--girl"},
        {"top", "--year", "2025", "--boy"},
        {"top", "--girl"},
        {"top", "--year", "2024"},
        {"top", "--year", "2024", "--boy", "--girl"},
        {"top", "--year", "2024", "--boy", "--count", "0"},
        {"top", "--year", "2024", "--boy", "extra"},
    };
    for (const auto& arguments : cases) {
        // back() needs at least one argument, so a case here must not be empty.
        SCOPED_TRACE(arguments.back());
        const LookupRun run = RunLookup(arguments);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Out, "");
        // Only the pointer to --help is checked, since the wording differs from case to case.
        EXPECT_NE(run.Err.find("--help"), std::string::npos) << run.Err;
    }
    EXPECT_NE(RunLookup({"popularity", "--from", "1700", "Olivia"}).Err.find("1880 to 2024"), std::string::npos);
}

TEST(Top, ListsTheYearsNamesInRankOrder)
{
    LookupRun run = RunLookup({"top", "--year", "2024", "--girl", "--count", "3"});
    EXPECT_EQ(run.ExitCode, 0);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(run.OutLines(), (Lines{"Olivia", "Emma", "Amelia"}));
    run = RunLookup({"top", "--boy", "--year=1950"});
    EXPECT_EQ(run.ExitCode, 0);
    // Without --count the list has 20 names. ASSERT stops the test here, as front() on an empty
    // list is undefined.
    ASSERT_EQ(run.OutLines().size(), 20u);
    EXPECT_EQ(run.OutLines().front(), "James");
    run = RunLookup({"top", "--year", "1880", "--girl", "--count", "1000"});
    EXPECT_EQ(run.ExitCode, 0);
    // Fewer than the 1000 asked for may come back, so the size is held between bounds and not to
    // one number.
    EXPECT_GT(run.OutLines().size(), 900u);
    EXPECT_LE(run.OutLines().size(), 1000u) << "names the dictionary lacks are skipped";
}

TEST(Popularity, HelpTellsTheFieldsAndTheSkippedNames)
{
    const LookupRun popularity = RunLookup({"popularity", "--help"});
    EXPECT_EQ(popularity.ExitCode, 0);
    EXPECT_NE(popularity.Out.find("name<TAB>F|M<TAB>year<TAB>births<TAB>rank"), std::string::npos);
    const LookupRun top = RunLookup({"top", "--help"});
    EXPECT_EQ(top.ExitCode, 0);
    EXPECT_NE(top.Out.find("the dictionary lacks are skipped"), std::string::npos);
    const LookupRun program = RunLookup({"--help"});
    EXPECT_NE(program.Out.find("popularity"), std::string::npos);
}

} // namespace
} // namespace tamsel::test
