// The favourites list: one entry per name letter case aside, kept in the
// name order, read from and written to its file without losing the list in
// memory when the file fails.
#include "core/favourite_names.h"
#include "core/favourites_file.h"
#include "core/favourites_store.h"
#include "core/file_lock.h"
#include "table_case.h"
#include "temporary_folder_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace tamsel {
namespace {

using test::PrintTo;

namespace fs = std::filesystem;
using Outcome = FavouriteNames::AddOutcome;
using Names = std::vector<std::string>;

// One change to the list and what it must answer.
struct Step {
    enum Kind { Add, Remove } kind;
    std::string name;
    // The defaults describe a step that succeeds, so rows spell out an answer just for a refusal,
    // a repeat or a name that is not found.
    Outcome added = Outcome::Added; // for Add
    bool removed = true;            // for Remove
};

// The steps run in order on one list that starts empty, and expected is the list after the last of
// them.
struct ListCase {
    const char* what;
    std::vector<Step> steps;
    Names expected;
};

Step Adds(std::string name, Outcome outcome = Outcome::Added)
{
    return {Step::Add, std::move(name), outcome};
}

// Step is filled by position, so the unused answer for Add has to be given to reach the field for
// Remove.
Step Removes(std::string name, bool found = true)
{
    return {Step::Remove, std::move(name), Outcome::Added, found};
}

// The longest name the list keeps, in bytes. It must be defined above the tables that use it,
// since objects in one source file are initialised from top to bottom.
const std::string k255(255, 'a');

// The rows fix the order of the steps inside Add. Ends are trimmed before line breaks are looked
// for, so "anna\n" is accepted while "Ann\nLee" is refused. The cut comes before the comparison,
// so 255 a's and a b repeat the name already there. Blanks are trimmed again after the cut: 250
// b's, six blanks and an x are 257 bytes, and the cut at 255 leaves five blanks that must go.
const ListCase kListCases[] = {
    {"NameOrderWithNumbersByValue",
     {Adds("Zoe"), Adds("Anna [10]"), Adds("Anna [2]"), Adds("aaron"), Adds("Kalani")},
     {"aaron", "Anna [2]", "Anna [10]", "Kalani", "Zoe"}},
    {"RepeatByLetterCaseKeepsTheFirst",
     {Adds("Aaron [2]"), Adds("aaron [2]", Outcome::AlreadyThere), Adds("AARON [2]", Outcome::AlreadyThere)},
     {"Aaron [2]"}},
    {"OnlyAToZHaveALowerForm", {Adds("\xC3\x89mile"), Adds("\xC3\xA9mile")}, {"\xC3\x89mile", "\xC3\xA9mile"}},
    {"EmptyAndBlankRefused",
     {Adds("", Outcome::Refused), Adds("   ", Outcome::Refused), Adds("\t\x1b", Outcome::Refused)},
     {}},
    {"MultiLineRefused",
     {Adds("Ann\nLee", Outcome::Refused), Adds("Ann\r\nLee", Outcome::Refused), Adds("Ann\rLee", Outcome::Refused)},
     {}},
    {"EndsTrimmed", {Adds("  Anna\t"), Adds("anna\n", Outcome::AlreadyThere)}, {"Anna"}},
    {"RemoveLetterCaseAside", {Adds("Anna"), Adds("Bea"), Removes("ANNA"), Removes("Cara", false)}, {"Bea"}},
    {"RemoveTwiceFindsNothingTheSecondTime", {Adds("Anna"), Removes("Anna"), Removes("anna", false)}, {}},
    {"RemovedNameCanComeBack", {Adds("Anna"), Removes("Anna"), Adds("ANNA")}, {"ANNA"}},
    {"LongNameCutTo255Bytes", {Adds(std::string(300, 'a')), Adds(k255 + "b", Outcome::AlreadyThere)}, {k255}},
    // 254 + 2 and 253 + 3 bytes: the cut goes before the character it would split.
    {"CutKeepsUtf8Characters",
     {Adds(std::string(254, 'e') + "\xC3\xA9"), Adds(std::string(253, 'u') + "\xE2\x82\xAC")},
     {std::string(254, 'e'), std::string(253, 'u')}},
    {"CutDropsBlanksLeftAtTheEnd", {Adds(std::string(250, 'b') + "      x")}, {std::string(250, 'b')}},
};

class FavouriteList : public testing::TestWithParam<ListCase> {};

TEST_P(FavouriteList, StepsAnswerAndLeaveTheList)
{
    FavouriteNames favourites;
    for (const Step& step : GetParam().steps) {
        // Names the step in a failure, as one row may run several.
        SCOPED_TRACE(step.name);
        if (step.kind == Step::Add)
            EXPECT_EQ(favourites.Add(step.name), step.added);
        else
            EXPECT_EQ(favourites.Remove(step.name), step.removed);
    }
    // The two ends of the range come from separate calls, so Names() has to give the same stored
    // list both times and not a fresh copy.
    EXPECT_EQ(Names(favourites.Names().begin(), favourites.Names().end()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Favourites, FavouriteList, testing::ValuesIn(kListCases), test::CaseName{});

struct BytesCase {
    const char* what;
    std::string bytes;
    Names expected;
};

// CR, LF and CR LF each end a line, and the last line needs no end. A byte order mark is dropped
// at the start of any line, before blanks are trimmed, or the blank in front of Anna would stay.
// For repeats the file order decides: bea comes before BEA and Bea, so sorting must not lose track
// of which came first. Literals are split after \xBF because the B of Bea would be read as part of
// the escape.
const BytesCase kBytesCases[] = {
    {"CrLf", "Bea\r\nAnna\r\n", {"Anna", "Bea"}},
    {"CrOnlyAndNoLastLineEnd", "Bea\rAnna", {"Anna", "Bea"}},
    {"BlankLinesSkipped", "\n\nAnna\n  \t\n\r\nBea\n\n", {"Anna", "Bea"}},
    {"RepeatsByLetterCaseKeepTheFirst", "anna\nAnna\nANNA\n", {"anna"}},
    {"LongLineCut", std::string(300, 'x') + "\nAnna\n", {"Anna", std::string(255, 'x')}},
    {"Utf8Kept", "Ren\xC3\xA9\n\xE2\x82\xACuro\n", {"Ren\xC3\xA9", "\xE2\x82\xACuro"}},
    {"Empty", "", {}},
    {"ByteOrderMarkDropped",
     "\xEF\xBB\xBF"
     "Bea\r\nAnna\r\n",
     {"Anna", "Bea"}},
    {"ByteOrderMarkOfFilesJoinedByHandDropped",
     "Bea\n\xEF\xBB\xBF"
     " Anna\n",
     {"Anna", "Bea"}},
    {"RepeatsFarApartKeepTheFirst", "Cara\nbea\nAnna\nBEA\nanna\nBea\n", {"Anna", "bea", "Cara"}},
};

class FavouriteBytes : public testing::TestWithParam<BytesCase> {};

TEST_P(FavouriteBytes, LoadedIntoNameOrder)
{
    const FavouriteNames favourites = FavouriteNames::FromBytes(GetParam().bytes);
    EXPECT_EQ(Names(favourites.Names().begin(), favourites.Names().end()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Favourites, FavouriteBytes, testing::ValuesIn(kBytesCases), test::CaseName{});

// This plain test can share its name with the fixture above, because the table cases are
// registered under Favourites/FavouriteBytes.
TEST(FavouriteBytes, WrittenOneNameALineWithLf)
{
    // Whatever line ends were read, LF is written, and after the last name too. An empty list
    // gives no bytes at all rather than one blank line.
    const FavouriteNames favourites = FavouriteNames::FromBytes("Bea\r\nAnna [10]\r\nAnna [2]");
    EXPECT_EQ(favourites.ToBytes(), "Anna [2]\nAnna [10]\nBea\n");
    EXPECT_EQ(FavouriteNames().ToBytes(), "");
}

// A data folder of its own for each test.
class FavouritesFile : public test::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        // Has to run before Folder() is used to build the place.
        TemporaryFolderTest::SetUp();
        // The first argument is the data folder, the second the home. Taking the parent as home
        // gives a home that exists even when a test removes the data folder, so a save may make
        // the folder again.
        place_ = FavouritesPlaceIn(Folder().string(), Folder().parent_path().string());
        path_ = place_.Path;
        // These names are in memory alone; there is no favourites file until a test saves or
        // writes one.
        favourites_ = FavouriteNames::FromBytes("Anna\nBea\n");
    }

    Names Listed() const { return Names(favourites_.Names().begin(), favourites_.Names().end()); }

    FavouritesPlace place_;
    std::string path_;
    FavouriteNames favourites_;
};

TEST_F(FavouritesFile, SaveMakesThePrivateFoldersAndLoadReadsItBack)
{
    // Without the data folder, the save has to make the whole chain of folders, whose permissions
    // are checked below.
    fs::remove_all(Folder());
    EXPECT_EQ(SaveFavourites(place_, favourites_), std::nullopt);
    EXPECT_EQ(path_, (Folder() / "Korvel/Tamsel/Favourites.txt").string());
    EXPECT_EQ(ReadFile(path_), "Anna\nBea\n");
    // The folders must be open to their owner alone (0700). The mask leaves out the special bits,
    // such as a set-group-ID bit that a new folder may inherit from its parent.
    for (const fs::path& folder : {Folder(), Folder() / "Korvel", Folder() / "Korvel/Tamsel"})
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
    // Mode 0600: the user reads and writes, nobody else does either.
    EXPECT_EQ(fs::status(path_).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // A fresh list, so that the names can come from nowhere but the file.
    FavouriteNames loaded;
    EXPECT_EQ(LoadFavourites(path_, loaded), std::nullopt);
    EXPECT_EQ(loaded.ToBytes(), "Anna\nBea\n");
}

TEST_F(FavouritesFile, MissingFileIsAnEmptyList)
{
    // The list held Anna and Bea from SetUp, so being empty afterwards shows that a missing file
    // counts as a successful read of nothing. A read that fails leaves the list as it was.
    EXPECT_EQ(LoadFavourites(path_, favourites_), std::nullopt);
    EXPECT_TRUE(favourites_.empty());
}

struct FailureCase {
    const char* what;
    void (*spoil)(const fs::path& dataFolder, const fs::path& file);
    std::string loadError; // empty when the file loads
    std::string saveError;
};

// Loading and saving are judged apart: the file that is too large cannot be read but can be
// replaced, so its saveError is empty. The named pipe has no writer, and an ordinary blocking open
// for reading would wait forever, so the kind of file must be found out without such a wait.
const FailureCase kFailures[] = {
    {"FileIsAFolder", [](const fs::path&, const fs::path& file) { fs::create_directories(file); },
     "Cannot open file \"<file>\". It is not an ordinary file.",
     "Cannot create file \"<file>\". It is not an ordinary file."},
    {"FileIsANamedPipe",
     [](const fs::path&, const fs::path& file) {
         // mkfifo makes the last part of the path alone, so the folders above it must be there
         // first.
         fs::create_directories(file.parent_path());
         ::mkfifo(file.c_str(), 0600);
     },
     "Cannot open file \"<file>\". It is not an ordinary file.",
     "Cannot create file \"<file>\". It is not an ordinary file."},
    {"FolderIsARegularFile",
     [](const fs::path& dataFolder, const fs::path&) { std::ofstream(dataFolder / "Korvel") << "x"; },
     "Cannot open file \"<file>\". Not a directory", "Cannot create folder \"<data>/Korvel/Tamsel\". Not a directory"},
    {"FileTooLarge",
     [](const fs::path&, const fs::path& file) {
         fs::create_directories(file.parent_path());
         // resize_file needs a file that exists. Growing the empty one fills it with zero bytes
         // and puts it exactly one byte over the limit without building the content in memory.
         std::ofstream(file).close();
         fs::resize_file(file, kMaxFavouritesFileBytes + 1);
     },
     "Cannot read file \"<file>\". The file is larger than 4194304 bytes.", ""},
};

// The base fixture is already a GoogleTest test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in testing::Test a second time.
class FavouritesFileFailure : public FavouritesFile, public testing::WithParamInterface<FailureCase> {
protected:
    // Fills the real paths into a message from the table, replacing each mark once; 6 is the
    // length of either mark. An empty message stays empty and so still means success.
    std::string Expected(std::string message) const
    {
        if (const auto at = message.find("<file>"); at != std::string::npos)
            message.replace(at, 6, path_);
        if (const auto at = message.find("<data>"); at != std::string::npos)
            message.replace(at, 6, Folder().string());
        return message;
    }
};

TEST_P(FavouritesFileFailure, NamesTheFileAndKeepsTheList)
{
    GetParam().spoil(Folder(), path_);
    // value_or turns success into an empty text, which lets one comparison serve rows with and
    // without an error. The load must come before the save, because a save that succeeds replaces
    // the spoiled file.
    EXPECT_EQ(LoadFavourites(path_, favourites_).value_or(""), Expected(GetParam().loadError));
    EXPECT_EQ(Listed(), (Names{"Anna", "Bea"}));
    EXPECT_EQ(SaveFavourites(place_, favourites_).value_or(""), Expected(GetParam().saveError));
    EXPECT_EQ(Listed(), (Names{"Anna", "Bea"}));
}

INSTANTIATE_TEST_SUITE_P(Favourites, FavouritesFileFailure, testing::ValuesIn(kFailures), test::CaseName{});

// A program that stays open shares the file with others.
class FavouritesStoreFile : public FavouritesFile {
protected:
    // Plays the other program: it overwrites the file directly, without the lock or the store. The
    // stream is a temporary, so the bytes are written out and the file closed before the function
    // returns.
    static void WriteFile(const std::string& path, const std::string& bytes)
    {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The first Names() gives the list object of the store, the second the names in it.
    static Names ListedBy(const FavouritesStore& store)
    {
        return Names(store.Names().Names().begin(), store.Names().Names().end());
    }
};

TEST_F(FavouritesStoreFile, EachChangeIsMadeOnWhatTheFileHoldsThen)
{
    FavouritesStore store(place_);
    EXPECT_EQ(store.Add(Names{"Anna", "Cara"}), std::nullopt);
    WriteFile(path_, "Anna\nBea\nCara\n"); // another program adds Bea
    // The store has not seen Bea yet. The file keeps her because the store reads it again before
    // removing Cara, instead of writing its own older list. Dora is not there, and that is no
    // error.
    EXPECT_EQ(store.Remove(Names{"CARA", "Dora"}), std::nullopt);
    EXPECT_EQ(ReadFile(path_), "Anna\nBea\n");
    EXPECT_EQ(ListedBy(store), (Names{"Anna", "Bea"}));

    WriteFile(path_, "Bea\n"); // and removes Anna: nothing brings it back
    EXPECT_EQ(store.Reload(), std::nullopt);
    EXPECT_EQ(ListedBy(store), (Names{"Bea"}));
}

TEST_F(FavouritesStoreFile, UnwrittenChangeStaysThroughLaterReads)
{
    // The file reads well, but the new file beside it would need a name
    // longer than the system allows: a write that fails even for root.
    const std::string path = (Folder() / (std::string(240, 'f') + ".txt")).string();
    // The name has 244 bytes, which fits the usual limit of 255, while the longer name of the new
    // file beside it does not. The test depends on that gap.
    WriteFile(path, "Anna\n");
    FavouritesStore store({path, "", ""});
    const FileError error = store.Add(Names{"Bea"});
    EXPECT_EQ(error.value_or(""), "Cannot create file \"" + path + "\". File name too long");
    // A failed write is reported, but the list in memory still shows the change.
    EXPECT_EQ(ListedBy(store), (Names{"Anna", "Bea"}));

    WriteFile(path, "Anna\nCara\n");
    // Reload takes the names from the file and applies the unwritten Bea on top, which gives three
    // names. It writes nothing, so the file still lacks her afterwards.
    EXPECT_EQ(store.Reload(), std::nullopt);
    EXPECT_EQ(ListedBy(store), (Names{"Anna", "Bea", "Cara"}));
    EXPECT_EQ(ReadFile(path), "Anna\nCara\n");
}

TEST_F(FavouritesStoreFile, UnreadableFileIsNeverReplaced)
{
    WriteFile(path_, "Anna\n");
    // The resize keeps the first five bytes and adds zeros after them, so the old content can be
    // recognised at the end of the test.
    fs::resize_file(path_, kMaxFavouritesFileBytes + 1);
    FavouritesStore store(place_);
    // Searching backwards from position 0 can match at the start alone, so this checks how the
    // message begins.
    EXPECT_EQ(store.Add(Names{"Bea"}).value_or("").rfind("Cannot read file \"" + path_ + "\".", 0), 0u);
    // Anna could not be read, so the list knows nothing of her. Writing that list out would wipe
    // her from the file, which is why the change stays in memory.
    EXPECT_EQ(ListedBy(store), (Names{"Bea"}));
    EXPECT_EQ(fs::file_size(path_), kMaxFavouritesFileBytes + 1);
    EXPECT_EQ(ReadFile(path_).substr(0, 5), "Anna\n");
}

TEST_F(FavouritesStoreFile, AHomeThatIsNotThereIsNeverMade)
{
    // Two levels are missing, so the last check also catches a save that makes just the upper one.
    const fs::path home = Folder() / "nonexistent/x";
    const FavouritesPlace place = FavouritesPlaceIn((home / ".local/share").string(), home.string());
    const std::string expected = "Your home folder \"" + home.string() + "\" does not exist.";
    EXPECT_EQ(SaveFavourites(place, favourites_).value_or(""), expected);
    FavouritesStore store(place);
    EXPECT_EQ(store.Add(Names{"Cara"}).value_or(""), expected);
    EXPECT_EQ(ListedBy(store), (Names{"Cara"})) << "the list keeps the change";
    EXPECT_FALSE(fs::exists(Folder() / "nonexistent"));
}

// As the XDG base directory rules ask: a data folder named outside the home
// is made, for this user alone, when a file is to be written there.
TEST_F(FavouritesFile, ADataFolderNamedOutsideTheHomeIsMade)
{
    const fs::path named = Folder() / "named/data";
    // This home does not exist either, yet the save succeeds, because the data folder lies outside
    // it. The last check makes sure the home is not made along the way.
    const FavouritesPlace place = FavouritesPlaceIn(named.string(), Folder().string() + "/home");
    EXPECT_EQ(SaveFavourites(place, favourites_), std::nullopt);
    EXPECT_EQ(ReadFile(place.Path), "Anna\nBea\n");
    for (const fs::path& made : {named.parent_path(), named, named / "Korvel", named / "Korvel/Tamsel"})
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
    EXPECT_FALSE(fs::exists(Folder() / "home"));
}

TEST_F(FavouritesFile, ALinkInTheUsersOwnFolderIsFollowed)
{
    const fs::path synced = Folder() / "synced";
    fs::create_directories(synced);
    fs::create_directories(fs::path(path_).parent_path());
    std::ofstream(synced / "Favourites.txt") << "Bea\n";
    fs::create_symlink(synced / "Favourites.txt", path_);
    FavouritesStore store(place_);
    EXPECT_EQ(store.Add(Names{"Anna"}), std::nullopt);
    // Renaming a new file onto the link itself would turn it into an ordinary file and leave the
    // linked one without Anna. The write has to go to the target of the link.
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(ReadFile(synced / "Favourites.txt"), "Anna\nBea\n");
}

// Two writers at once: each holds the lock for its read-change-write, so
// neither replaces the file with a copy that misses the other's name.
TEST_F(FavouritesStoreFile, WritersAtOnceLoseNothing)
{
    constexpr int kWriters = 4;
    constexpr int kNamesEach = 20;
    std::vector<std::thread> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        writers.emplace_back([this, writer] {
            // Each thread opens a store of its own, so the writers share nothing but the files, as
            // separate programs would.
            FavouritesStore store(place_);
            for (int i = 0; i < kNamesEach; ++i) {
                std::string name = "W";
                name += std::to_string(writer);
                name += '-';
                name += std::to_string(i);
                EXPECT_EQ(store.Add(Names{name}), std::nullopt);
            }
        });
    }
    for (std::thread& writer : writers)
        writer.join();
    FavouriteNames written;
    ASSERT_EQ(LoadFavourites(path_, written), std::nullopt);
    // The names are all different, so 4 writers with 20 names must leave 80; a smaller number
    // means that one writer overwrote another.
    EXPECT_EQ(written.size(), std::size_t{kWriters * kNamesEach});
}

TEST_F(FavouritesStoreFile, AChangeWaitsForTheLockAndSaysWhenItCannotHaveIt)
{
    fs::create_directories(fs::path(path_).parent_path());
    FileLock held;
    // A wait of 0 is enough because nobody else has the lock yet. The lock must also keep out a
    // second holder in the same process, as held and the store both live in this one.
    ASSERT_EQ(held.Acquire(place_.LockPath(), std::chrono::milliseconds(0)).State, FileLock::Outcome::Held);
    FavouritesStore store(place_);
    EXPECT_EQ(store.Add(Names{"Cara"}).value_or(""),
              "Cannot write file \"" + path_ + "\". Another program is changing it; try again.");
    EXPECT_FALSE(fs::exists(path_)) << "nothing written without the lock";
    EXPECT_EQ(ListedBy(store), (Names{"Cara"}));

    // Frees the lock while the Add below is waiting, so that call succeeds only if it keeps trying
    // for longer than these 200 milliseconds.
    std::thread releaser([&held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        held.Release();
    });
    // Writes Cara too, whose change was left over from the failed call.
    EXPECT_EQ(store.Add(Names{"Dora"}), std::nullopt);
    // The thread uses held by reference and must end before held goes out of scope.
    releaser.join();
    EXPECT_EQ(ReadFile(path_), "Cara\nDora\n");
}

TEST_F(FavouritesStoreFile, ALockFileThatIsALinkIsRefused)
{
    fs::create_directories(fs::path(path_).parent_path());
    // The link points to nothing. An open that follows links and creates files would make the
    // target, which the last check rules out. The favourites file itself may be a link; the lock
    // file may not.
    fs::create_symlink(Folder() / "elsewhere", place_.LockPath());
    FavouritesStore store(place_);
    EXPECT_EQ(store.Add(Names{"Cara"}).value_or(""),
              "Cannot lock file \"" + place_.LockPath() + "\". It is not an ordinary file.");
    EXPECT_FALSE(fs::exists(Folder() / "elsewhere"));
}

} // namespace
} // namespace tamsel
