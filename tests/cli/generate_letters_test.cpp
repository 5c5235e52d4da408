/*
 * Draws names by first letter from the program's built-in tables and checks the number, the order,
 * the gender and the notes about skipped letters. LetterArguments builds the command line,
 * RunLookup starts the program, and the names it prints are looked up again in the tables linked
 * into the test. The number of names is the number of letters not skipped times the number of
 * passes, which --count sets.
 */
#include "lookup_process.h"

#include "core/gender_class.h"
#include "core/name_order.h"
#include "core/name_tables.h"
#include "reference_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel::test {
namespace {

using ArgumentList = std::vector<std::string>;

// Puts the options after the letters, so a test gives just what differs from a plain call.
ArgumentList LetterArguments(const std::string& letters, const ArgumentList& options)
{
    ArgumentList arguments{"generate", "--letters", letters};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
}

std::map<char, int> CountByFirstLetter(const std::vector<std::string>& names)
{
    std::map<char, int> counts;
    // An empty name is counted under '?', since front() must not be called on an empty string; it
    // then shows up as an unexpected key.
    for (const std::string& name : names)
        ++counts[name.empty() ? '?' : name.front()];
    return counts;
}

TEST(GenerateLetters, EachPassDrawsOneNameOfEveryLetter)
{
    // Small letters are accepted and give names with capitals. Three passes over two letters make
    // three names of each.
    const LookupRun run = RunLookup(LetterArguments("ab", {"--count", "3"}));
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(CountByFirstLetter(run.OutLines()), (std::map<char, int>{{'A', 3}, {'B', 3}}));
    EXPECT_TRUE(std::ranges::is_sorted(run.OutLines(), NameOrderLess{}));
    EXPECT_EQ(run.Err, "");

    EXPECT_EQ(RunLookup(LetterArguments("Z", {})).OutLines().size(), 5u) << "five passes by default";
}

TEST(GenerateLetters, SameSeedGivesTheSameNames)
{
    // The largest 32-bit number must be accepted as a seed. Three letters in 20 passes give 60
    // names.
    const ArgumentList arguments = LetterArguments("kmt", {"--seed", "4294967295", "--count", "20"});
    const LookupRun first = RunLookup(arguments);
    EXPECT_EQ(first.OutLines().size(), 60u);
    EXPECT_EQ(RunLookup(arguments).Out, first.Out);
}

// The options of one run and the gender classes its names may come from.
struct GenderCase {
    ArgumentList Options;
    std::vector<std::string_view> Classes;
};

TEST(GenerateLetters, DrawsOnlyTheChosenGenders)
{
    const GenderCase cases[] = {
        {{"--boy"}, {"Boy"}},
        {{"--girl"}, {"Girl"}},
        {{"--boy-girl"}, {"Boy & Girl"}},
        {{"--girl", "--boy-girl"}, {"Girl", "Boy & Girl"}},
    };
    for (const GenderCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Options));
        ArgumentList options = c.Options;
        // Five letters in 40 passes give 200 names, and the fixed seed makes a failure repeatable.
        options.insert(options.end(), {"--count", "40", "--seed", "11"});
        const LookupRun run = RunLookup(LetterArguments("aelry", options));
        EXPECT_EQ(run.OutLines().size(), 200u);
        for (const std::string& name : run.OutLines()) {
            const NameEntry* entry = FindEntryOfName(name);
            // Stops the test before a name that is not in the tables is dereferenced below.
            ASSERT_NE(entry, nullptr) << name;
            EXPECT_TRUE(IsGenderClassIn(*entry, c.Classes)) << name;
        }
    }
}

struct SkipCase {
    std::string Letters;
    ArgumentList Options;
    std::size_t NameCount;
    std::string Note; // empty when no letter is skipped
};

// Q and X hold no "Boy & Girl" names, so choosing that class, as the default
// does, skips them; the user is told.
TEST(GenerateLetters, SkippedQAndXAreNoted)
{
    const std::string skipped = " no \"Boy & Girl\" names; skipped";
    // The note gives the letters in capitals and in order, so "xQ" is told as Q and X. In "aqz" Q
    // is skipped although boys' names were asked for too, which leaves A and Z with five names
    // each. Without the "Boy & Girl" class nothing is skipped, and two letters give ten. A run
    // that skips all its letters still succeeds.
    const SkipCase cases[] = {
        {"q", {"--boy-girl"}, 0, "tamsel-lookup: Q has" + skipped},
        {"xQ", {}, 0, "tamsel-lookup: Q and X have" + skipped},
        {"aqz", {"--boy", "--boy-girl"}, 10, "tamsel-lookup: Q has" + skipped},
        {"qx", {"--boy", "--girl"}, 10, ""},
    };
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(c.Letters + " " + testing::PrintToString(c.Options));
        const LookupRun run = RunLookup(LetterArguments(c.Letters, c.Options));
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_EQ(run.OutLines().size(), c.NameCount);
        if (c.Note.empty())
            EXPECT_EQ(run.Err, "");
        else
            EXPECT_TRUE(run.Err.starts_with(c.Note)) << run.Err;
    }
}

} // namespace
} // namespace tamsel::test
