/*
 * Draws names from small list files with the real program and checks its output, exit code and
 * messages. SetUp writes four files before each test, and a test may add its own before it calls
 * Generate, which passes the folder and the test's options to a new process. The lists are so
 * small that the possible results are known in full although the draw is random. Exit code 2
 * stands for a list that does not exist, 1 for lists that give no names or cannot be read.
 */
#include "lookup_process.h"
#include "temporary_folder_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace tamsel::test {
namespace {

namespace fs = std::filesystem;

using ArgumentList = std::vector<std::string>;

// A folder of name lists, made for one test and removed after it.
class GenerateFolder : public TemporaryFolderTest {
protected:
    void SetUp() override
    {
        // The base class goes first, as the files below are written into its folder.
        TemporaryFolderTest::SetUp();
        WriteFileIn("Solo.txt", "Ingrid\r\n");
        WriteFileIn("Pair.txt", "Bea\r\nAda\r\n");
        // Nothing but empty and blank lines: still a list, but one without names.
        WriteFileIn("Blank.txt", "\r\n  \r\n");
        // Not a .txt file, so it must not be offered as a list.
        WriteFileIn("notes.md", "Zelda\r\n");
    }

    LookupRun Generate(const ArgumentList& options) const
    {
        ArgumentList arguments{"generate", "--folder", Folder().string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return RunLookup(arguments);
    }
};

TEST_F(GenerateFolder, DrawsTheRequestedNumberFromTheChosenLists)
{
    // Twenty draws from a list of one name show that a name may be drawn again.
    LookupRun run = Generate({"--category", "Solo", "--count", "20"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.OutLines(), std::vector<std::string>(20, "Ingrid"));
    EXPECT_EQ(run.Err, "");

    // List names match without regard to case: "pair" finds Pair.txt.
    run = Generate({"--category", "pair", "--category", "SOLO"});
    EXPECT_EQ(run.ExitCode, 0);
    const std::vector<std::string> names = run.OutLines();
    EXPECT_EQ(names.size(), 20u) << "twenty draws by default";
    EXPECT_TRUE(std::ranges::is_sorted(names));
    const std::set<std::string> pool{"Ada", "Bea", "Ingrid"};
    EXPECT_TRUE(std::ranges::all_of(names, [&](const std::string& n) { return pool.contains(n); }));
}

// Names are written as the bytes they were read as, UTF-8 lists and
// Windows-1252 lists alike.
TEST_F(GenerateFolder, NamesKeepTheBytesOfTheirList)
{
    // Split because the "e" after \xA9 would be read as another hex digit.
    WriteFileIn("Utf8.txt", "Ren\xC3\xA9"
                            "e\r\n\xC5\x81ucja\r\n");
    WriteFileIn("Latin.txt", "Zo\xEB\r\n");

    // With 300 draws from three names, it is practically impossible for one of them to be left
    // out.
    const LookupRun run = Generate({"--category", "Utf8", "--category", "Latin", "--count", "300"});

    EXPECT_EQ(run.ExitCode, 0);
    const std::vector<std::string> names = run.OutLines();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), (std::set<std::string>{"Ren\xC3\xA9"
                                                                                        "e",
                                                                                        "\xC5\x81ucja", "Zo\xEB"}));
}

TEST_F(GenerateFolder, SameSeedGivesTheSameNames)
{
    // Zero must work as a seed like any other and not mean that none was given.
    const ArgumentList options{"--category", "Pair", "--category", "Solo", "--count", "300", "--seed", "0"};
    const LookupRun first = Generate(options);
    EXPECT_EQ(first.OutLines().size(), 300u);
    EXPECT_EQ(Generate(options).Out, first.Out);
}

TEST_F(GenerateFolder, UnknownListIsAUsageMistakeThatNamesTheLists)
{
    // One good list does not save the command: nothing is drawn from Solo.
    const LookupRun run = Generate({"--category", "Solo", "--category", "notes"});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_TRUE(run.Err.starts_with("tamsel-lookup: no list \"notes\"")) << run.Err;
    // The message lists Blank, whose lack of names is not looked at here, and leaves out notes.md.
    EXPECT_NE(run.Err.find("\"Blank\", \"Pair\", \"Solo\"\n"), std::string::npos) << run.Err;
}

TEST_F(GenerateFolder, ListsWithoutNamesFail)
{
    const LookupRun run = Generate({"--category", "Blank"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "tamsel-lookup: the chosen lists hold no names\n");
}

TEST_F(GenerateFolder, UnreadableListFailsWithTheFileError)
{
    // A list over the size limit is refused unread; a sparse file costs no disk.
    WriteFileIn("Huge.txt", "");
    // resize_file needs an existing file, so the empty one is written first.
    fs::resize_file(Folder() / "Huge.txt", 33u * 1024 * 1024);
    const LookupRun run = Generate({"--category", "Solo", "--category", "Huge"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_TRUE(run.Err.starts_with("tamsel-lookup: Cannot read file ")) << run.Err;
    EXPECT_NE(run.Err.find("Huge.txt"), std::string::npos) << run.Err;
}

} // namespace
} // namespace tamsel::test
