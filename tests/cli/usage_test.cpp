/*
 * Runs the lookup program through RunLookup and checks what a user sees of its command line: exit
 * code, standard output and standard error. Two tables drive the first two tests. A row with a
 * mistake must end with code 2, an empty output and one line of complaint that points to a --help
 * call, while a row that asks for help must end with code 0, the usage on the output and nothing
 * on the error stream. The last test covers the double dash, after which an argument that looks
 * like an option is plain text.
 */
#include "lookup_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tamsel::test {
namespace {

using ArgumentList = std::vector<std::string>;

// Complaint and HelpCall are looked up anywhere in the error text, so a row holds just the part
// that tells its mistake from the others.
struct MistakeCase {
    ArgumentList Arguments;
    std::string Complaint; // part of the message
    std::string HelpCall;  // the --help the message points to
};

TEST(Usage, MistakesGiveOneLineAndExitCodeTwo)
{
    // A mistake made before a command is known points to the help of the program, a later one to
    // the help of that command. The numbers sit just outside their ranges: 0 and 301 around 1 to
    // 300, -1 and 4294967296 around 0 to 4294967295.
    const MistakeCase cases[] = {
        {{}, "no command given", "tamsel-lookup --help"},
        {{"find", "aaron"}, "unknown command \"find\"", "tamsel-lookup --help"},
        {{"search", "--fuzzy", "a"}, "unknown option \"--fuzzy\"", "tamsel-lookup search --help"},
        {{"search", "-x"}, "unknown option \"-x\"", "tamsel-lookup search --help"},
        {{"search", "a", "--method"}, "option \"--method\" needs a value", "tamsel-lookup search --help"},
        {{"search", "--count=1", "a"}, "option \"--count\" takes no value", "tamsel-lookup search --help"},
        {{"search", "--method", "fuzzy", "a"}, "unknown search method \"fuzzy\"", "tamsel-lookup search --help"},
        {{"search", "--only-category", "Martian Name", "a"},
         "unknown category \"Martian Name\"",
         "tamsel-lookup search --help"},
        {{"search", "--no-category", "Celtic", "a"}, "unknown category \"Celtic\"", "tamsel-lookup search --help"},
        {{"search"}, "missing TEXT", "tamsel-lookup search --help"},
        {{"search", "ann", "lee"}, "expected one TEXT, got 2", "tamsel-lookup search --help"},
        {{"meaning"}, "missing NAME", "tamsel-lookup meaning --help"},
        {{"stats", "a"}, "stats takes no arguments", "tamsel-lookup stats --help"},
        {{"generate"}, "give --letters or --category", "tamsel-lookup generate --help"},
        {{"generate", "--letters", "a", "--folder", "."}, "not both", "tamsel-lookup generate --help"},
        {{"generate", "--letters", "ab1"}, "only the letters A to Z, not \"1\"", "tamsel-lookup generate --help"},
        {{"generate", "--letters", ""}, "at least one letter", "tamsel-lookup generate --help"},
        {{"generate", "--letters", "a", "--count", "0"}, "from 1 to 300, not \"0\"", "tamsel-lookup generate --help"},
        {{"generate", "--letters", "a", "--count", "301"},
         "from 1 to 300, not \"301\"",
         "tamsel-lookup generate --help"},
        {{"generate", "--letters", "a", "--count", "5x"}, "from 1 to 300, not \"5x\"", "tamsel-lookup generate --help"},
        {{"generate", "--letters", "a", "--seed", "-1"}, "to 4294967295, not \"-1\"", "tamsel-lookup generate --help"},
        {{"generate", "--letters", "a", "--seed", "4294967296"},
         "to 4294967295, not \"4294967296\"",
         "tamsel-lookup generate --help"},
        {{"generate", "--letters", "a", "--category", "Irish"},
         "\"--category\" goes with --folder",
         "tamsel-lookup generate --help"},
        {{"generate", "--folder", ".", "--category", "Irish", "--girl"},
         "go with --letters",
         "tamsel-lookup generate --help"},
        {{"generate", "--folder", "."}, "needs at least one --category", "tamsel-lookup generate --help"},
    };
    for (const MistakeCase& c : cases) {
        // The rows share the checks below, so a failure has to carry the arguments to show which
        // row it belongs to.
        SCOPED_TRACE(testing::PrintToString(c.Arguments));
        const LookupRun run = RunLookup(c.Arguments);
        EXPECT_EQ(run.ExitCode, 2);
        // Complaints must stay off standard output, where a script would take them for results.
        EXPECT_EQ(run.Out, "");
        EXPECT_TRUE(run.Err.starts_with("tamsel-lookup: ")) << run.Err;
        EXPECT_NE(run.Err.find(c.Complaint), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find(c.HelpCall), std::string::npos) << run.Err;
        // Counts line ends, so a complaint followed by the whole usage text fails here even though
        // the searches above succeed.
        EXPECT_EQ(std::ranges::count(run.Err, '\n'), 1) << run.Err;
    }
}

// UsageStart is compared with the beginning of the output alone, so the text after it can change
// without touching the table.
struct HelpCase {
    ArgumentList Arguments;
    std::string UsageStart;
};

TEST(Usage, HelpPrintsTheUsageOfTheProgramOrCommand)
{
    const HelpCase cases[] = {
        {{"--help"}, "Usage: tamsel-lookup <command>"},
        {{"-h"}, "Usage: tamsel-lookup <command>"},
        {{"search", "--help"}, "Usage: tamsel-lookup search"},
        // Help wins over a missing TEXT.
        {{"search", "--count", "-h"}, "Usage: tamsel-lookup search"},
        {{"meaning", "--help"}, "Usage: tamsel-lookup meaning"},
        {{"generate", "--help"}, "Usage: tamsel-lookup generate"},
        {{"stats", "--help"}, "Usage: tamsel-lookup stats"},
        {{"favourites", "--help"}, "Usage: tamsel-lookup favourites"},
        // Help wins over a missing NAME.
        {{"favourites", "add", "--help"}, "Usage: tamsel-lookup favourites"},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Arguments));
        const LookupRun run = RunLookup(c.Arguments);
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_TRUE(run.Out.starts_with(c.UsageStart)) << run.Out;
        EXPECT_EQ(run.Err, "");
    }
}

TEST(Usage, HelpAfterDoubleDashIsSearchedFor)
{
    // If --help still counted as an option here, the usage would be printed and the check for an
    // empty output would fail. The code 0 also shows that a search without a match is no error.
    const LookupRun run = RunLookup({"search", "--method", "related", "--", "--help"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "");
}

} // namespace
} // namespace tamsel::test
