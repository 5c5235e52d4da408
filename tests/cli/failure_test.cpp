// Failures outside the command line itself: output that cannot be written,
// a folder that cannot be read, and control bytes in what the user gave.
#include "lookup_process.h"
#include "table_case.h"
#include "temporary_folder_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace tamsel::test {
namespace {

using test::PrintTo;

namespace fs = std::filesystem;

// One way for the output to fail: `out` is the kind of output the program is run with, `reason`
// the system's own text, compared word for word after the fixed prefix.
struct OutputCase {
    const char* what;
    Output out;
    const char* reason;
};

class OutputFailure : public testing::TestWithParam<OutputCase> {};

TEST_P(OutputFailure, FailsWithTheSystemsReason)
{
    const LookupRun run = RunLookup({"search", "a"}, {GetParam().out});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, std::string("tamsel-lookup: cannot write the output: ") + GetParam().reason + "\n");
}

// The reasons are the system's texts for ENOSPC and EBADF: a full device refuses the bytes, a
// closed descriptor cannot be written to at all.
INSTANTIATE_TEST_SUITE_P(Lookup, OutputFailure,
                         testing::Values(OutputCase{"FullDisk", Output::FullDisk, "No space left on device"},
                                         OutputCase{"Closed", Output::Closed, "Bad file descriptor"}),
                         test::CaseName{});

TEST(OutputFailure, ShortOutputOnAFullDiskFailsToo)
{
    // A short result can sit in a stream buffer until it is flushed at the end, so the failure may
    // show only then and not at an earlier write.
    const LookupRun run = RunLookup({"meaning", "Aaron"}, {Output::FullDisk});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "tamsel-lookup: cannot write the output: No space left on device\n");
}

// A file-size limit (`ulimit -f 1`) met while writing a file: the program
// ends with the system's reason, not by the signal, and leaves no part of
// a file behind.
struct SizeLimitCase {
    const char* what;
    std::vector<std::string> arguments;
    std::string reason; // <file> stands for the favourites file
};

// WithParamInterface adds the parameter alone, since TemporaryFolderTest already brings the
// testing::Test base that TestWithParam would add a second time.
class FileSizeLimit : public TemporaryFolderTest, public testing::WithParamInterface<SizeLimitCase> {};

// The 300 names, "Name1000" to "Name1299", have eight characters each: 2400 in all, well past the
// limit of 1024 the test sets.
std::vector<std::string> ManyNames()
{
    std::vector<std::string> arguments{"favourites", "add"};
    for (int i = 0; i < 300; ++i)
        arguments.push_back("Name" + std::to_string(1000 + i));
    return arguments;
}

TEST_P(FileSizeLimit, FailsWithTheReasonAndLeavesNoPart)
{
    // XDG_DATA_HOME points into the test's own folder below, so the user's real favourites stay
    // out of it. This path must match the one the program builds, because the expected message
    // quotes it.
    const fs::path favourites = Folder() / "Korvel" / "Tamsel" / "Favourites.txt";
    const LookupRun run =
        RunLookup(GetParam().arguments, {.Environment = {{"XDG_DATA_HOME", Folder().string()}}, .FileSizeLimit = 1024});
    std::string reason = GetParam().reason;
    // The folder is known only once the test runs, so the parameter holds a placeholder of six
    // characters. Reasons without it stay as they are.
    if (const std::size_t at = reason.find("<file>"); at != std::string::npos)
        reason.replace(at, 6, favourites.string());
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "tamsel-lookup: " + reason + "\n");
    EXPECT_FALSE(fs::exists(favourites));
    // The whole tree is walked, so a leftover is found in whichever subfolder it lies.
    for (const auto& entry : fs::recursive_directory_iterator(Folder()))
        EXPECT_FALSE(entry.path().string().ends_with(".part")) << entry.path();
}

// The first case hits the limit while writing the favourites, the other two while writing the
// output, so their reasons name no file.
INSTANTIATE_TEST_SUITE_P(
    Lookup, FileSizeLimit,
    testing::Values(SizeLimitCase{"Favourites", ManyNames(), "Cannot write file \"<file>\". File too large"},
                    SizeLimitCase{"SearchIntoAFile", {"search", "a"}, "cannot write the output: File too large"},
                    SizeLimitCase{"GenerateIntoAFile",
                                  {"generate", "--letters", "abc", "--count", "300", "--seed", "1"},
                                  "cannot write the output: File too large"}),
    test::CaseName{});

// Folders that cannot be listed, made for one test and removed after it.
class UnreadableFolder : public testing::Test {
protected:
    void SetUp() override
    {
        // The test's name and the process id keep tests that run side by side out of each other's
        // folders.
        root_ = fs::temp_directory_path() /
                ("tamsel-lookup-folders-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "locked");
        std::ofstream(root_ / "locked" / "Solo.txt") << "Ingrid\r\n";
        // The rights go only after Solo.txt is written, since an ordinary user could not create it
        // in the locked folder.
        fs::permissions(root_ / "locked", fs::perms::none);
        std::ofstream(root_ / "plain") << "not a folder";
        // The link's target is relative to its own folder, so it points at itself and following it
        // never ends.
        fs::create_symlink("loop", root_ / "loop");
    }
    void TearDown() override
    {
        // The owner's rights come back first; without them remove_all could not list the folder to
        // delete Solo.txt.
        fs::permissions(root_ / "locked", fs::perms::owner_all);
        fs::remove_all(root_);
    }

    fs::path root_;
};

TEST_F(UnreadableFolder, FailsWithTheSystemsReason)
{
    struct Case {
        const char* folder;
        const char* reason;
    };
    // SetUp makes the first three entries; "missing" is left out on purpose, as its absence is the
    // case.
    const Case cases[] = {
        {"locked", "Permission denied"},
        {"plain", "Not a directory"},
        {"loop", "Too many levels of symbolic links"},
        {"missing", "No such file or directory"},
    };
    for (const Case& c : cases) {
        const std::string folder = (root_ / c.folder).string();
        // Root may read a folder whatever its permission bits say, so "locked" fails as expected
        // only for an ordinary user.
        const LookupRun run =
            RunLookup({"generate", "--folder", folder, "--category", "Solo"}, {.AsOrdinaryUser = true});
        EXPECT_EQ(run.ExitCode, 1) << c.folder;
        EXPECT_EQ(run.Out, "") << c.folder;
        EXPECT_EQ(run.Err, "tamsel-lookup: cannot read the folder \"" + folder + "\": " + c.reason + "\n");
    }
}

TEST(ControlBytes, AreShownEscapedInMessages)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // In the arguments "\x1b" is a single byte; in the messages "\\x1b" is the four characters
    // shown for it. An escape has two hex digits, so \a becomes \x07 and \r becomes \x0d. Some
    // literals are split before "31m" because a hex escape would otherwise take in the digits 3
    // and 1. A lone byte 9b is escaped, while a lone e9 passes through unchanged.
    const Case cases[] = {
        {{"search", "--x\x1b]0;X\a"}, "unknown option \"--x\\x1b]0;X\\x07\"; see \"tamsel-lookup search --help\""},
        {{"fi\x7fnd\r"}, "unknown command \"fi\\x7fnd\\x0d\"; see \"tamsel-lookup --help\""},
        {{"meaning", "Aaron\x1b[2J"}, "no entry for \"Aaron\\x1b[2J\""},
        // C1 controls: U+009B (CSI) in UTF-8 and on its own; letters stay.
        {{"search", "--x\xc2\x9b"
                    "31m"},
         "unknown option \"--x\\xc2\\x9b31m\"; see \"tamsel-lookup search --help\""},
        {{"meaning", "Ren\xc3\xa9\x9b"
                     "31m\xe9"},
         "no entry for \"Ren\xc3\xa9\\x9b31m\xe9\""},
        {{"generate", "--folder", "/missing\n\t\xC3\xA9", "--category", "Solo"},
         "cannot read the folder \"/missing\\x0a\\x09\xC3\xA9\": No such file or directory"},
    };
    for (const Case& c : cases) {
        const LookupRun run = RunLookup(c.arguments);
        // The whole text is compared, so a raw control byte left anywhere in it fails the test.
        EXPECT_EQ(run.Err, "tamsel-lookup: " + c.message + "\n");
    }
}

} // namespace
} // namespace tamsel::test
