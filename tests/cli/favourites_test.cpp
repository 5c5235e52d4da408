// tamsel-lookup favourites: the list the desktop program keeps, printed and
// changed from the command line, each test in a data folder of its own.
#include "lookup_process.h"
#include "table_case.h"
#include "temporary_folder_test.h"
#include "user_switch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace tamsel::test {
namespace {

namespace fs = std::filesystem;
using test::PrintTo;
using Lines = std::vector<std::string>;

// Tests seed or inspect the list as raw bytes through WriteFile and FileBytes and change it by
// starting the real program, so both the printed output and the file format are pinned. Run points
// XDG_DATA_HOME at the test's own folder, which keeps the list of whoever runs the tests out of
// reach.
class Favourites : public TemporaryFolderTest {
protected:
    // Takes the arguments by value because it puts "favourites" in front of them. Run({})
    // therefore runs the bare command, which lists the names. With asOrdinaryUser the process
    // drops root, whom permission bits would not stop.
    LookupRun Run(Lines arguments, bool asOrdinaryUser = false) const
    {
        arguments.insert(arguments.begin(), "favourites");
        return RunLookup(arguments, {Output::Captured, asOrdinaryUser, {{"XDG_DATA_HOME", Folder().string()}}});
    }

    // Where the program keeps its list below the data folder. Tests that choose another data
    // folder or HOME build their own path instead.
    fs::path File() const { return Folder() / "Korvel" / "Tamsel" / "Favourites.txt"; }

    // A file that is missing or cannot be opened gives an empty string, just as an empty file
    // does, so a comparison with expected names also proves that the file is there.
    std::string FileBytes() const
    {
        std::ostringstream bytes;
        bytes << std::ifstream(File(), std::ios::binary).rdbuf();
        return bytes.str();
    }

    // Replaces the whole file. The temporary stream closes at the end of its statement, so the
    // bytes are written out before a program started afterwards reads them.
    void WriteFile(const std::string& bytes) const
    {
        fs::create_directories(File().parent_path());
        std::ofstream(File(), std::ios::binary) << bytes;
    }

    // Run as nobody, the program takes only folders of its user's own.
    void HandFoldersToTheOrdinaryUser() const
    {
        // Handing a file to another user takes root. Otherwise the files stay with the user who
        // runs the tests.
        if (geteuid() != 0)
            return;
        // The paths must exist, so WriteFile comes first. A failed ASSERT_EQ leaves this helper
        // alone: the calling test still goes on, with the failure recorded.
        for (const fs::path& path : {File().parent_path().parent_path(), File().parent_path(), File()})
            ASSERT_EQ(::chown(path.c_str(), OrdinaryUser().user, OrdinaryUser().group), 0);
    }
};

TEST_F(Favourites, AddRemoveAndPrintRoundTrip)
{
    // No file exists yet, which counts as an empty list and not as an error.
    EXPECT_EQ(Run({}).ExitCode, 0);
    EXPECT_EQ(Run({}).Out, "");

    // The order given here is deliberately wrong. Numbers in brackets sort by value: "Anna [2]"
    // comes before "Anna [10]", where a plain comparison of bytes would put the 10 first.
    EXPECT_EQ(Run({"add", "Zoe", "Anna [10]", "Aaron [2]", "Anna [2]", "Kalani"}).ExitCode, 0);
    // "aaron [2]" differs from a kept name in case alone, so it adds nothing and the first
    // spelling stays. After "--" a leading dash belongs to a name and starts no option.
    EXPECT_EQ(Run({"add", "aaron [2]", "--", "-Dash"}).ExitCode, 0);
    EXPECT_EQ(FileBytes(), "-Dash\nAaron [2]\nAnna [2]\nAnna [10]\nKalani\nZoe\n");

    // Names that are missing do not hold up the others: "ZOE" and "-Dash" are removed although
    // "Bob" and "Carl" each get a message and the exit code becomes 1.
    const LookupRun removal = Run({"remove", "ZOE", "Bob", "--", "-Dash", "Carl"});
    EXPECT_EQ(removal.ExitCode, 1);
    EXPECT_EQ(removal.Err, "tamsel-lookup: \"Bob\" is not among the favourites\n"
                           "tamsel-lookup: \"Carl\" is not among the favourites\n");

    const LookupRun listing = Run({});
    EXPECT_EQ(listing.ExitCode, 0);
    EXPECT_EQ(listing.OutLines(), (Lines{"Aaron [2]", "Anna [2]", "Anna [10]", "Kalani"}));
    EXPECT_EQ(listing.Err, "");
}

TEST_F(Favourites, RateAndPrintWithStars)
{
    EXPECT_EQ(Run({"add", "Bea", "Anna", "Cara"}).ExitCode, 0);
    EXPECT_EQ(Run({"rate", "anna", "CARA", "--stars", "4"}).ExitCode, 0);
    // A new rating replaces the old one: Cara goes from 4 stars to 1 and does not gain one.
    EXPECT_EQ(Run({"rate", "--stars=1", "--", "Cara"}).ExitCode, 0);
    // Dora fails, yet Bea, named after her, still gets her 2 stars.
    const LookupRun missing = Run({"rate", "Dora", "Bea", "--stars", "2"});
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_EQ(missing.Err, "tamsel-lookup: \"Dora\" is not among the favourites\n");
    // Stars are kept as a line of tabs below the name, one tab a star: four for Anna, two for Bea,
    // one for Cara.
    EXPECT_EQ(FileBytes(), "Anna\n\t\t\t\t\nBea\n\t\t\nCara\n\t\n");
    EXPECT_EQ(Run({"--stars"}).OutLines(), (Lines{"Anna\t4", "Bea\t2", "Cara\t1"}));
    EXPECT_EQ(Run({}).OutLines(), (Lines{"Anna", "Bea", "Cara"}));
    // Zero stars is written as no tab line at all, so Bea's entry looks as it did before she was
    // rated.
    EXPECT_EQ(Run({"rate", "Bea", "--stars", "0"}).ExitCode, 0);
    EXPECT_EQ(FileBytes(), "Anna\n\t\t\t\t\nBea\nCara\n\t\n");
}

// Rating from many runs at once, as adding: every star is kept.
TEST_F(Favourites, RatingsAtOnceLoseNoStars)
{
    constexpr std::size_t kRuns = 12;
    WriteFile("Anna\n");
    std::vector<std::thread> runs;
    // Starts at -1 so that a run that never stored its result cannot pass for a success. Each
    // thread writes its own element and the vector never grows meanwhile, so no lock is needed.
    std::vector<int> exitCodes(kRuns, -1);
    for (std::size_t i = 0; i < kRuns; ++i) {
        runs.emplace_back([this, i, &exitCodes] {
            const std::string name = "Name " + std::to_string(i);
            exitCodes[i] =
                Run({"add", name}).ExitCode + Run({"rate", name, "--stars", std::to_string(i % 5 + 1)}).ExitCode;
        });
    }
    // All threads must be joined before exitCodes is read, and before the vector goes, as
    // destroying a joinable std::thread ends the process.
    for (std::thread& run : runs)
        run.join();
    EXPECT_EQ(exitCodes, std::vector<int>(kRuns, 0));
    const Lines listed = Run({"--stars"}).OutLines();
    // The twelve added names and Anna, who was in the file from the start.
    ASSERT_EQ(listed.size(), std::size_t{kRuns + 1});
    // The stars run from 1 to 5 over and over: "Name 7" must be listed with 7 % 5 + 1 = 3. A
    // rating lost to another run's write would show up as 0 stars.
    for (std::size_t i = 0; i < kRuns; ++i)
        EXPECT_NE(std::ranges::find(listed, "Name " + std::to_string(i) + "\t" + std::to_string(i % 5 + 1)),
                  listed.end());
}

TEST_F(Favourites, CompareWithAnotherPersonsList)
{
    // Anna [2] has 2 stars, Bea none, Cara 5 and Dora 1.
    WriteFile("Anna [2]\n\t\t\nBea\nCara\n\t\t\t\t\t\nDora\n\t\n");
    const fs::path theirs = Folder() / "Theirs.txt";
    // Their list differs in form as well as in names: a byte order mark, CR LF line ends, other
    // letter case, and a lone \xEB for the e with two dots, which is not valid UTF-8. The literal
    // is split after \xBF because the "ca" of "cara" would be read as more hex digits.
    const std::string theirBytes = "\xEF\xBB\xBF"
                                   "cara\r\n\t\r\nAnna\r\n\t\t\t\t\r\nEve\r\nZo\xEB\r\n\t\t\r\nDORA\r\n";
    std::ofstream(theirs, std::ios::binary) << theirBytes;
    const LookupRun run = Run({"compare", theirs.string()});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // The columns are the group, the name, my stars and their stars, with an empty column for the
    // side that lacks the name. "Anna [2]" pairs with their "Anna", so the number in brackets does
    // not count, and shared names keep my spelling. Zo\xEB comes out as UTF-8, and with 2 stars it
    // stands before Eve with 0.
    EXPECT_EQ(run.OutLines(), (Lines{"both\tAnna [2]\t2\t4", "both\tCara\t5\t1", "both\tDora\t1\t0", "mine\tBea\t0\t",
                                     "theirs\tZo\xC3\xAB\t\t2", "theirs\tEve\t\t0"}));
    EXPECT_EQ(FileBytes(), "Anna [2]\n\t\t\nBea\nCara\n\t\t\t\t\t\nDora\n\t\n") << "nothing of theirs is written";
    std::ostringstream after;
    after << std::ifstream(theirs, std::ios::binary).rdbuf();
    EXPECT_EQ(after.str(), theirBytes);
}

TEST_F(Favourites, CompareWithAFileThatCannotBeReadChangesNothing)
{
    WriteFile("Anna\n");
    // A folder cannot be read as a file even by root, so this needs no change of user or
    // permissions.
    fs::create_directory(Folder() / "Folder.txt");
    const LookupRun run = Run({"compare", (Folder() / "Folder.txt").string()});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "tamsel-lookup: Cannot open file \"" + (Folder() / "Folder.txt").string() +
                           "\". It is not an ordinary file.\n");
    EXPECT_EQ(FileBytes(), "Anna\n");
}

TEST_F(Favourites, ReadsTheFileTheProgramWrites)
{
    // One file with several oddities: CR LF ends, an empty line, a second spelling of the same
    // name and a name of 300 bytes. The listing skips the empty line, keeps the first spelling,
    // cuts the long name to 255 bytes and sorts the rest.
    WriteFile("Kalani\r\n\r\nAaron [2]\r\naaron [2]\r\n" + std::string(300, 'x') + "\r\n");
    EXPECT_EQ(Run({}).OutLines(), (Lines{"Aaron [2]", "Kalani", std::string(255, 'x')}));
}

TEST_F(Favourites, HomeStandsInForAMissingDataFolder)
{
    // An empty XDG_DATA_HOME counts as unset, so the list goes to .local/share below HOME. HOME
    // exists here, but the folders below it do not and are made on the way.
    const LookupRun run = RunLookup({"favourites", "add", "Anna"},
                                    {Output::Captured, false, {{"XDG_DATA_HOME", ""}, {"HOME", Folder().string()}}});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    std::ifstream file(Folder() / ".local/share/Korvel/Tamsel/Favourites.txt");
    std::string line;
    EXPECT_TRUE(std::getline(file, line));
    EXPECT_EQ(line, "Anna");
}

// One wrong command line. The complaint is the middle of the message; the test adds the program's
// name before it and the pointer to the help after it.
struct MistakeCase {
    Lines arguments;
    std::string complaint;
};

TEST_F(Favourites, WrongCommandLinesChangeNothing)
{
    WriteFile("Anna\n");
    // Several rows mix good and bad arguments. "Bea" and "Anna" are fine by themselves, but the
    // bad name beside them must stop the command before it changes anything. Control bytes in a
    // quoted name are shown escaped, a tab as \x09 and a line feed as \x0a.
    const MistakeCase cases[] = {
        {{"add", ""}, "a NAME must not be empty, not \"\""},
        {{"add", "Bea", " \t"}, "a NAME must not be empty, not \" \\x09\""},
        {{"remove", "Anna", ""}, "a NAME must not be empty, not \"\""},
        {{"add", "Ann\nLee"}, "a NAME must be one line, not \"Ann\\x0aLee\""},
        {{"add"}, "missing NAME"},
        {{"list"}, "unknown favourites command \"list\" (use add, remove, rate or compare)"},
        {{"add", "--all"}, "unknown option \"--all\""},
        {{"rate", "Anna"}, "missing --stars N"},
        {{"rate", "--stars", "3"}, "missing NAME"},
        {{"rate", "Anna", "--stars", "6"}, "option \"--stars\" needs a number from 0 to 5, not \"6\""},
        {{"rate", "Anna", "--stars", "-1"}, "option \"--stars\" needs a number from 0 to 5, not \"-1\""},
        {{"rate", "Anna", "--stars"}, "option \"--stars\" needs a value"},
        {{"--stars=2"}, "option \"--stars\" takes no value"},
        {{"add", "Bea", "--stars", "2"}, "option \"--stars\" goes with listing or rate only"},
        {{"compare"}, "missing FILE"},
        {{"compare", "a", "b"}, "expected one FILE, got 2 (quote a text that holds blanks)"},
    };
    for (const MistakeCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const LookupRun run = Run(c.arguments);
        // Exit code 2 marks a mistake in the command line; a command that was understood but
        // failed gives 1.
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, "tamsel-lookup: " + c.complaint + "; see \"tamsel-lookup favourites --help\"\n");
        // Compared after each row, so a change is reported with the row that made it.
        EXPECT_EQ(FileBytes(), "Anna\n");
    }
}

TEST_F(Favourites, UnreadableFileIsReportedAndNeverReplaced)
{
    WriteFile("Anna\n");
    HandFoldersToTheOrdinaryUser();
    // Writable but not readable: a program that took the failed read for an empty list could go on
    // and overwrite the names.
    fs::permissions(File(), fs::perms::owner_write);
    for (const Lines& arguments : {Lines{}, Lines{"add", "Bea"}, Lines{"remove", "Anna"}}) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const LookupRun run = Run(arguments, true);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, "tamsel-lookup: Cannot open file \"" + File().string() + "\". Permission denied\n");
    }
    // Without root, the test itself needs the read permission back before FileBytes can see the
    // content.
    fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FileBytes(), "Anna\n");
}

TEST_F(Favourites, UnwritableFolderFailsTheChange)
{
    WriteFile("Anna\n");
    HandFoldersToTheOrdinaryUser();
    // The owner may still enter the folder and read the list but not make a file in it, so reading
    // succeeds and the failure comes when the change is written.
    fs::permissions(File().parent_path(),
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    const LookupRun run = Run({"add", "Bea"}, true);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "tamsel-lookup: Cannot create file \"" + File().string() + "\". Permission denied\n");
    EXPECT_EQ(FileBytes(), "Anna\n");
    // Without write permission on the folder, a user other than root could not delete the file in
    // it when the test's folder is cleared away.
    fs::permissions(File().parent_path(), fs::perms::owner_all);
}

// Many changes at once, as from a script's loop beside the window: each holds
// the file's lock for its read-change-write, so every name is kept.
TEST_F(Favourites, ChangesAtOnceLoseNoName)
{
    // No file is seeded, so the runs also compete to make the folders and the list itself.
    constexpr std::size_t kRuns = 24;
    std::vector<std::thread> runs;
    std::vector<int> exitCodes(kRuns, -1);
    for (std::size_t i = 0; i < kRuns; ++i)
        runs.emplace_back([this, i, &exitCodes] { exitCodes[i] = Run({"add", "Name " + std::to_string(i)}).ExitCode; });
    for (std::thread& run : runs)
        run.join();
    EXPECT_EQ(exitCodes, std::vector<int>(kRuns, 0));
    EXPECT_EQ(Run({}).OutLines().size(), std::size_t{kRuns});
}

TEST_F(Favourites, AHomeThatDoesNotExistIsNeverMade)
{
    // Two missing levels, so making either the home or its parent would be caught by the check on
    // the upper one.
    const fs::path home = Folder() / "nonexistent" / "x";
    const LookupRun run = RunLookup({"favourites", "add", "Q"},
                                    {Output::Captured, false, {{"HOME", home.string()}, {"XDG_DATA_HOME", {}}}});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "tamsel-lookup: Your home folder \"" + home.string() + "\" does not exist.\n");
    EXPECT_FALSE(fs::exists(Folder() / "nonexistent"));
}

TEST_F(Favourites, ByteOrderMarkIsNoPartOfTheFirstNameAndIsNotWrittenBack)
{
    // The literal is split because B, e and a are all hex digits and would be taken into the \xBF
    // escape.
    WriteFile("\xEF\xBB\xBF"
              "Bea\r\nAnna\r\n");
    EXPECT_EQ(Run({}).OutLines(), (Lines{"Anna", "Bea"}));
    // "bea" could not match if the mark were still part of the name. The rewrite also turns the CR
    // LF ends into plain line feeds.
    EXPECT_EQ(Run({"remove", "bea"}).ExitCode, 0);
    EXPECT_EQ(FileBytes(), "Anna\n");
}

// Folders on the way to the list that another user could change: the list
// could be planted or replaced there, so it is neither read nor changed.
struct ForeignFolderCase {
    const char* what;
    std::string folder; // under the data folder
    bool toAnotherUser; // else writable by everyone
};

// Runs the same test once for each case, each time with a fresh folder and list.
class ForeignFolder : public Favourites, public testing::WithParamInterface<ForeignFolderCase> {};

TEST_P(ForeignFolder, IsRefusedAndLeftAsItIs)
{
    WriteFile("Anna\n");
    const fs::path folder = Folder() / GetParam().folder;
    // The program runs as the test's own user here, so a folder handed to the ordinary user is
    // another user's to it.
    if (GetParam().toAnotherUser) {
        if (geteuid() != 0)
            GTEST_SKIP() << "only root can hand a folder to another user";
        ASSERT_EQ(::chown(folder.c_str(), OrdinaryUser().user, OrdinaryUser().group), 0);
    } else {
        // Sets the mode outright, so the umask cannot take the write permission for others away
        // again.
        fs::permissions(folder, fs::perms::all);
    }
    // Listing is refused as well as changing, since the names read could be someone else's.
    for (const Lines& arguments : {Lines{}, Lines{"add", "Bea"}, Lines{"remove", "Anna"}}) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const LookupRun run = Run(arguments);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Out, "");
        // The message must name the very folder at fault, whether it is the upper or the lower
        // one.
        EXPECT_EQ(run.Err, "tamsel-lookup: Cannot use folder \"" + folder.string() +
                               "\". It belongs to another user or others may write in it.\n");
    }
    EXPECT_EQ(FileBytes(), "Anna\n");
}

// Both levels above the list are tried in both ways, since either would let another user swap what
// lies below.
INSTANTIATE_TEST_SUITE_P(Lookup, ForeignFolder,
                         testing::Values(ForeignFolderCase{"KorvelOfAnotherUser", "Korvel", true},
                                         ForeignFolderCase{"TamselOfAnotherUser", "Korvel/Tamsel", true},
                                         ForeignFolderCase{"TamselWritableByAll", "Korvel/Tamsel", false},
                                         ForeignFolderCase{"KorvelWritableByAll", "Korvel", false}),
                         test::CaseName{});

// Names read from the file reach a terminal with their control bytes
// escaped, as messages do; a file or a pipe gets the very bytes.
TEST_F(Favourites, ControlBytesOfPlantedNamesNeverReachATerminal)
{
    // The first name holds the sequence that sets a terminal's title, the second U+009B in UTF-8,
    // a control character that starts a sequence by itself. The third has an ordinary accented
    // letter, whose high bytes must not be escaped.
    WriteFile("Bea\x1b]0;X\x07Lee\nAnna\xc2\x9b"
              "31m\nRen\xc3\xa9\n");
    // Calls RunLookup directly because Run always captures the output and could not show what a
    // terminal gets.
    const auto list = [this](Output out) {
        return RunLookup({"favourites"}, {out, false, {{"XDG_DATA_HOME", Folder().string()}}}).Out;
    };
    EXPECT_EQ(list(Output::Terminal), "Anna\\xc2\\x9b31m\nBea\\x1b]0;X\\x07Lee\nRen\xc3\xa9\n");
    EXPECT_EQ(list(Output::Captured), "Anna\xc2\x9b"
                                      "31m\nBea\x1b]0;X\x07Lee\nRen\xc3\xa9\n");
}

// The data folder is made, mode 700, when the first change is written, as
// the XDG base directory rules ask; a home that does not exist never is.
struct DataFolderCase {
    const char* what;
    std::string home;              // relative to the test's folder
    std::string dataHome;          // XDG_DATA_HOME, relative to the test's folder
    std::vector<std::string> made; // folders made, mode 700; none: the error below
    std::string error = {};        // <F> stands for the test's folder
};

// Reuses the fixture for its folder alone: Run would set XDG_DATA_HOME itself, so the test calls
// RunLookup with the HOME and data folder of the case.
class MissingDataFolder : public Favourites, public testing::WithParamInterface<DataFolderCase> {};

TEST_P(MissingDataFolder, IsMadeOutsideAMissingHome)
{
    const DataFolderCase& c = GetParam();
    // Made for every case; "gone" is not, which is what makes it a missing home.
    fs::create_directory(Folder() / "home");
    const LookupRun run =
        RunLookup({"favourites", "add", "Anna"},
                  {Output::Captured,
                   false,
                   {{"HOME", (Folder() / c.home).string()}, {"XDG_DATA_HOME", (Folder() / c.dataHome).string()}}});
    std::string error = c.error;
    // The folder's path is known only at run time, so the table carries a mark of three
    // characters. Cases without an error hold no mark and are left alone.
    if (const std::size_t at = error.find("<F>"); at != std::string::npos)
        error.replace(at, 3, Folder().string());
    EXPECT_EQ(run.Err, error.empty() ? "" : "tamsel-lookup: " + error + "\n");
    EXPECT_EQ(run.ExitCode, error.empty() ? 0 : 1);
    for (const std::string& made : c.made) {
        SCOPED_TRACE(made);
        // Compares the whole mode, so a folder that group or others may even read fails too.
        EXPECT_EQ(fs::status(Folder() / made).permissions(), fs::perms::owner_all);
    }
    const fs::path file = Folder() / c.dataHome / "Korvel/Tamsel/Favourites.txt";
    EXPECT_EQ(fs::exists(file), error.empty());
    if (!error.empty()) {
        // Looks at the first part of the path, "gone" for "gone/data", so a home made just before
        // the failure is noticed.
        EXPECT_FALSE(fs::exists(Folder() / c.dataHome.substr(0, c.dataHome.find('/'))));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lookup, MissingDataFolder,
    testing::Values(
        DataFolderCase{"OutsideTheHome", "home", "data/share", {"data", "data/share", "data/share/Korvel"}},
        DataFolderCase{"InsideTheHome", "home", "home/data", {"home/data", "home/data/Korvel/Tamsel"}},
        DataFolderCase{"InsideAMissingHome", "gone", "gone/data", {}, "Your home folder \"<F>/gone\" does not exist."}),
    test::CaseName{});

// Each message names what failed: the lock, or the data folder.
struct NamedFailureCase {
    const char* what;
    std::string dataHome; // XDG_DATA_HOME, relative to the test's folder
    std::string error;    // <F> stands for the test's folder
};

// Both obstacles are set up for each case; its dataHome decides which one the program meets.
class NamedFailure : public Favourites, public testing::WithParamInterface<NamedFailureCase> {};

TEST_P(NamedFailure, SaysWhatFailed)
{
    // A folder stands where the lock file belongs, so the lock cannot be opened as a file.
    fs::create_directories(Folder() / "data/Korvel/Tamsel/.Favourites.txt.lock");
    std::ofstream(Folder() / "plain") << "not a folder";
    const LookupRun run =
        RunLookup({"favourites", "add", "Anna"},
                  {Output::Captured, false, {{"XDG_DATA_HOME", (Folder() / GetParam().dataHome).string()}}});
    std::string error = GetParam().error;
    // Each row must hold "<F>": without it find gives npos and replace throws.
    error.replace(error.find("<F>"), 3, Folder().string());
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "tamsel-lookup: " + error + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Lookup, NamedFailure,
    testing::Values(
        NamedFailureCase{
            "LockIsAFolder", "data",
            "Cannot lock file \"<F>/data/Korvel/Tamsel/.Favourites.txt.lock\". It is not an ordinary file."},
        NamedFailureCase{"DataFolderInsideAFile", "plain/x", "Cannot create folder \"<F>/plain/x\". Not a directory"}),
    test::CaseName{});

// The read limit is 4 MiB: a change that would pass it is refused, with the
// file as it was, so that it can still be read and shrunk.
TEST_F(Favourites, ChangeThatWouldPassTheReadLimitIsRefused)
{
    constexpr std::size_t kLimit = 4 * 1024 * 1024;
    constexpr std::size_t kNames = 349'500; // 12 bytes a line: 304 bytes short of the limit
    std::string bytes;
    // "N", ten digits and the line feed make 12 bytes, and the closing zero byte 13, so 16 are
    // enough. The fixed width also keeps the names in sorted order.
    char line[16];
    for (std::size_t i = 0; i < kNames; ++i)
        bytes.append(line, static_cast<std::size_t>(std::snprintf(line, sizeof line, "N%010zu\n", i)));
    WriteFile(bytes);
    const std::string longName(255, 'x');
    const std::string refusal =
        "tamsel-lookup: Cannot write file \"" + File().string() + "\". The file would be larger than 4194304 bytes.\n";
    struct Step {
        Lines arguments;
        int exitCode;
        std::string err;
        std::size_t fileSize;
    };
    // The steps share one file and must run in this order. First 256 bytes would fit in the 304
    // left, but the second name would not, and neither is kept. Then 256 + 48 = 304 fills the file
    // exactly, so even the 4 bytes of "Zoe" are refused. The full file can still be listed, and
    // removing 256 bytes makes room for them.
    const Step steps[] = {
        {{"add", longName, "y" + longName}, 1, refusal, kNames * 12},
        {{"add", longName, std::string(47, 'y')}, 0, "", kLimit}, // to the byte
        {{"add", "Zoe"}, 1, refusal, kLimit},
        {{}, 0, "", kLimit},
        {{"remove", longName}, 0, "", kLimit - 256},
        {{"add", "Zoe"}, 0, "", kLimit - 252},
    };
    for (const Step& step : steps) {
        // Cut to 80 characters, as the long names would swamp a failure message.
        SCOPED_TRACE(testing::PrintToString(step.arguments).substr(0, 80));
        const LookupRun run = Run(step.arguments);
        EXPECT_EQ(run.ExitCode, step.exitCode);
        EXPECT_EQ(run.Err, step.err);
        EXPECT_EQ(fs::file_size(File()), step.fileSize);
    }
    // The added names sort after those that start with N, so the original bytes must still stand
    // unbroken at the front.
    EXPECT_EQ(FileBytes().substr(0, bytes.size()), bytes);
}

// The user's word that the file stays as it is: though the folder is the
// user's own and would let it be replaced.
TEST_F(Favourites, ReadOnlyFileIsRefusedAndLeftAsItIs)
{
    WriteFile("Anna\n");
    // Lets the ordinary user pass through the test's folder to the list below without handing the
    // folder over.
    fs::permissions(Folder(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    for (const fs::path& path : {File().parent_path().parent_path(), File().parent_path(), File()})
        ASSERT_EQ(::chown(path.c_str(), OrdinaryUser().user, OrdinaryUser().group), 0);
    // Everyone may still read the list, so the refusal comes from the missing write permission and
    // not from a failed read.
    fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const LookupRun run = Run({"add", "Bea"}, true);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "tamsel-lookup: Cannot create file \"" + File().string() + "\". Permission denied\n");
    EXPECT_EQ(FileBytes(), "Anna\n");
}

} // namespace
} // namespace tamsel::test
