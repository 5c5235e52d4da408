/*
 * Runs the "meaning" command and checks its exit code and both output streams to the byte. A name
 * that is found gives two lines and exit code 0; one that is not gives a single message and exit
 * code 1.
 */
#include "lookup_process.h"

#include <gtest/gtest.h>

#include <string>

namespace tamsel::test {
namespace {

struct MeaningCase {
    std::string Name;
    std::string Output;
};

TEST(Meaning, PrintsTheMeaningLineThenTheOriginLine)
{
    // The second row shows that letter case is ignored in the request, while the answer carries
    // the dictionary's own spelling.
    const MeaningCase cases[] = {
        {"Aadi [1]", "Aadi [B] : Beginning\n( Hebrew Name )\n"},
        {"aADI [1]", "Aadi [B] : Beginning\n( Hebrew Name )\n"},
        {"Ridgley ", "Ridgley [B] : Ridge meadow\n( English Name )\n"},
    };
    for (const MeaningCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const LookupRun run = RunLookup({"meaning", c.Name});
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_EQ(run.Out, c.Output);
        EXPECT_EQ(run.Err, "");
    }
}

TEST(Meaning, NameWithoutEntryFailsWithAMessage)
{
    // The dictionary's "Ridgley " has a trailing blank; the bare name has no entry.
    for (const std::string name : {"Ridgley", "Aadi [9]", "", "9 Lives"}) {
        SCOPED_TRACE(name);
        const LookupRun run = RunLookup({"meaning", name});
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, "tamsel-lookup: no entry for \"" + name + "\"\n");
    }
}

TEST(Meaning, DashEndsTheOptionsSoANameMayBeginWithADash)
{
    // The message quotes the name with its dash, which proves it was looked up and not taken for
    // an option.
    const LookupRun run = RunLookup({"meaning", "--", "-Aadi"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "tamsel-lookup: no entry for \"-Aadi\"\n");
}

} // namespace
} // namespace tamsel::test
