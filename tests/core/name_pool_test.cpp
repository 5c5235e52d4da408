/*
 * Checks how name files in a folder are listed, read into one pool of names and drawn from. The
 * folder tests write real files to a temporary folder, list them, and hand that listing to the
 * build. Listing and building are separate steps, so several tests change the folder between the
 * two to see what the build makes of a stale listing. The pool tests feed texts in directly and
 * compare the pool, put in order, with the expected names. The drawing tests use seeded random
 * sources, so they give the same result on each run.
 */
#include "core/name_pool.h"
#include "core/text_rules.h"
#include "temporary_folder_test.h"
#include "user_switch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tamsel {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Views = std::vector<std::string_view>;

// The pool's names as the sorted pool they stand for.
Lines Copied(const PoolNames& pool)
{
    // The sort is stable so that names equal but for case stay in the order the pool gives them.
    // The cases about reading order depend on this.
    Lines names(pool.begin(), pool.end());
    std::ranges::stable_sort(names, [](std::string_view a, std::string_view b) { return ComparePoolNames(a, b) < 0; });
    return names;
}

class NameFolder : public test::TemporaryFolderTest {
protected:
    std::vector<CategoryFile> Listed() const { return ListFiles(Folder().string(), "*.txt"); }
    NamePool Pool() const
    {
        // The folder is listed afresh on each call, so a test must write its files first. Tests
        // that alter the folder after listing call Listed and BuildNamePool themselves.
        const auto files = Listed();
        return BuildNamePool(Folder().string(), files);
    }
};

TEST_F(NameFolder, ListsTextFilesOfAnyCaseWithoutTheirExtension)
{
    // The expected order ignores case: by plain bytes "Welsh" would come before "two.dots". Only
    // the last extension is taken off, a file named just "txt" has none, and a folder does not
    // count even when its name fits.
    WriteFileIn("Welsh.txt", "Dylan\r\n");
    WriteFileIn("IRISH.TXT", "Aine\r\n");
    WriteFileIn("two.dots.txt", "x");
    WriteFileIn("notes.md", "x");
    WriteFileIn("txt", "x");
    fs::create_directory(Folder() / "Folder.txt");
    EXPECT_EQ(Listed(), (std::vector<CategoryFile>{{"IRISH", ".TXT"}, {"two.dots", ".txt"}, {"Welsh", ".txt"}}));
}

TEST_F(NameFolder, NoFolderListsNothing)
{
    EXPECT_TRUE(ListFiles((Folder() / "missing").string(), "*.txt").empty());
    WriteFileIn("plain", "not a folder");
    EXPECT_TRUE(ListFiles((Folder() / "plain").string(), "*.txt").empty());
    // A folder text of nothing but blanks lists nothing, while blanks around a real path are
    // trimmed off before use.
    EXPECT_TRUE(ListFiles(" \t\r\n", "*.txt").empty());
    WriteFileIn("a.txt", "x");
    EXPECT_EQ(ListFiles("  " + Folder().string() + "\t", "*.txt").size(), 1u);
}

// Runs `list` as an ordinary user (nobody), even when the test runs as root:
// root reads any folder. Returns the error number the listing gave.
int ListingErrorAsOrdinaryUser(const fs::path& folder)
{
    const test::UserIds nobody = test::OrdinaryUser();
    // Rights are given up in a child process, because the test process must keep its own for the
    // tests that follow.
    const pid_t child = fork();
    if (child == 0) {
        // 255 marks a failed switch of user. The mask below keeps an error number at 127 or less,
        // so the two cannot be confused. _exit leaves without running the exit handlers or
        // flushing the buffers copied from the parent.
        if (geteuid() == 0 && !test::SwitchToUser(nobody))
            _exit(255);
        _exit(ListFilesOrReason(folder.string(), "*.txt").Error.value() & 0x7F);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // -1 means that the child was ended by a signal and gave no error number.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(NameFolder, ListingTellsWhyAFolderCannotBeRead)
{
    WriteFileIn("plain", "not a folder");
    // The link points to its own name, so following it never ends and the system reports ELOOP.
    fs::create_symlink("loop", Folder() / "loop");
    fs::create_directory(Folder() / "locked");
    // The file must go in before the rights are taken away, since an ordinary user could not write
    // it afterwards.
    WriteFileIn("locked/a.txt", "Anna");
    fs::permissions(Folder() / "locked", fs::perms::none);
    struct Case {
        const char* folder;
        int error;
    };
    const Case cases[] = {{"missing", ENOENT}, {"plain", ENOTDIR}, {"loop", ELOOP}};
    for (const Case& c : cases) {
        const FolderListing listing = ListFilesOrReason((Folder() / c.folder).string(), "*.txt");
        EXPECT_EQ(listing.Error.value(), c.error) << c.folder;
        EXPECT_TRUE(listing.Files.empty()) << c.folder;
    }
    EXPECT_EQ(ListingErrorAsOrdinaryUser(Folder() / "locked"), EACCES);
    EXPECT_FALSE(ListFilesOrReason(" \t", "*.txt").Error) << "an empty folder text lists nothing, quietly";
}

TEST(PoolNames, TrimsTheEndsOfTheSortedText)
{
    struct Case {
        const char* what;
        Lines texts; // one per file, in reading order
        Lines pool;
    };
    // Trimming applies to the sorted text as a whole: the first name loses its leading blanks and
    // the last its trailing ones. "  Zoe  " sorts before " Amy\t", so they become "Zoe  " and "
    // Amy", which Copied then puts in their new order.
    const Case cases[] = {
        {"blank lines fall away", {"Mia\n\n  \nAva\n"}, {"Ava", "Mia"}},
        {"ends of the whole text trimmed", {"  Zoe  \n Amy\t"}, {" Amy", "Zoe  "}},
        {"sorted without regard to case, repeats kept", {"bob\nAmy\nBOB\namy"}, {"Amy", "amy", "bob", "BOB"}},
        {"equal names in reading order across files", {"amy\n", "Amy\n", "AMY"}, {"amy", "Amy", "AMY"}},
        {"of equal first names the first read is trimmed", {" amy\n", " Amy\n", "zed "}, {" Amy", "amy", "zed"}},
        {"of equal last names the last read is trimmed", {"ann\nzed \n", "Zed "}, {"ann", "Zed", "zed "}},
        {"only blanks", {" \n\t\n", "\r\n"}, {}},
        {"one name", {"  Solo  "}, {"Solo"}},
        {"inner spaces kept", {"Ann Marie\r\nZed"}, {"Ann Marie", "Zed"}},
        // A blank line can sort between names ("\tAnn" before " "); it is
        // still no name.
        {"blank lines never stored, wherever they sort", {"\tAnn\n \nBo\n\x01\x02"}, {"Ann", "Bo"}},
        {"a line blank in its first 255 bytes is blank", {std::string(300, ' ') + "late\nAnn"}, {"Ann"}},
        {"a byte-order mark starts no name",
         {"\xEF\xBB\xBF"
          "Zoe\r\nAmy\r\n",
          "\xEF\xBB\xBF"
          "Bo"},
         {"Amy", "Bo", "Zoe"}},
        {"one-letter names at every line end", {"a\nb\rc\r\nd"}, {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Copied(PoolNames(c.texts)), c.pool) << c.what;
}

TEST(PoolNames, NamesStayValidWhenThePoolMoves)
{
    // Moving such a string copies its characters to a new address, so views into the old string
    // would dangle. Both move construction and assignment over a filled pool are tried.
    PoolNames pool(Lines{"Bo\nAnn", "Cy"}); // texts short enough to live inside a string
    PoolNames moved = std::move(pool);
    PoolNames assigned(Lines{"x"});
    assigned = std::move(moved);
    EXPECT_EQ(Copied(assigned), (Lines{"Ann", "Bo", "Cy"}));
}

TEST_F(NameFolder, PoolReadsEveryKindOfLineEnd)
{
    WriteFileIn("a.txt", "Crlf\r\nLf\nCr\rLast");
    WriteFileIn("b.txt", "Other\r\n\r\n\r\n");
    EXPECT_EQ(Copied(Pool().Names), (Lines{"Cr", "Crlf", "Last", "Lf", "Other"}));
}

TEST_F(NameFolder, LongLinesAreCut)
{
    // The rest of the long line must be dropped up to its line end. It may not turn into further
    // names or swallow "Anna".
    WriteFileIn("a.txt", std::string(1 << 20, 'x') + "\r\nAnna\r\n");
    EXPECT_EQ(Copied(Pool().Names), (Lines{"Anna", std::string(kMaxNameBytes, 'x')}));
}

TEST_F(NameFolder, RepeatedNamesWeighMore)
{
    WriteFileIn("a.txt", "Rare\r\nOften\r\n");
    WriteFileIn("b.txt", "Often\r\nOften\r\n");
    const NamePool pool = Pool();
    ASSERT_EQ(Copied(pool.Names), (Lines{"Often", "Often", "Often", "Rare"}));
    SeededRandomSource random(8);
    const Lines drawn = DrawFromPool(pool.Names, 300, random);
    const auto often = std::ranges::count(drawn, "Often");
    // "Often" is three of the four names, so about 225 of 300 draws should give it. The bounds
    // leave more than four standard deviations (7.5 each) on either side.
    EXPECT_GT(often, 190);
    EXPECT_LT(often, 260);
}

TEST_F(NameFolder, FileRemovedAfterListingIsSkipped)
{
    WriteFileIn("a.txt", "Anna\r\n");
    WriteFileIn("b.txt", "Bea\r\n");
    const auto files = Listed();
    fs::remove(Folder() / "b.txt");
    EXPECT_EQ(Copied(BuildNamePool(Folder().string(), files).Names), Lines{"Anna"});
}

// A file that exists but cannot be read: one without read rights, or, where
// the tests run with rights that read anything, one whose reading fails.
void MakeUnreadable(const fs::path& file)
{
    fs::permissions(file, fs::perms::none);
    // If the file still opens, rights do not bind this user. The link then leads to a file that
    // opens but fails on reading at address 0, where nothing is mapped.
    if (std::ifstream(file)) {
        fs::remove(file);
        fs::create_symlink("/proc/self/mem", file);
    }
}

TEST_F(NameFolder, UnreadableFileStopsTheBuildWithAnEmptyPool)
{
    WriteFileIn("a.txt", "Anna\r\n");
    WriteFileIn("b.txt", "Bea\r\n");
    const auto files = Listed();
    MakeUnreadable(Folder() / "b.txt");
    const NamePool pool = BuildNamePool(Folder().string(), files);
    // "Anna" was readable, yet the pool must be empty: a build that fails hands out no partial
    // pool.
    EXPECT_TRUE(pool.Names.empty());
    ASSERT_TRUE(pool.Error.has_value());
    EXPECT_NE(pool.Error->find((Folder() / "b.txt").string()), std::string::npos) << *pool.Error;
}

TEST_F(NameFolder, FileThatIsNoOrdinaryFileIsAnErrorNotAHang)
{
    WriteFileIn("a.txt", "Anna\r\n");
    const auto files = Listed();
    fs::remove(Folder() / "a.txt");
    // Opening a pipe for reading normally waits for a writer, and none ever comes here. The build
    // has to notice the file type instead of blocking.
    ASSERT_EQ(mkfifo((Folder() / "a.txt").c_str(), 0600), 0);
    const NamePool pool = BuildNamePool(Folder().string(), files);
    EXPECT_TRUE(pool.Names.empty());
    ASSERT_TRUE(pool.Error.has_value());
    EXPECT_NE(pool.Error->find("a.txt"), std::string::npos);
}

TEST_F(NameFolder, FileTurnedIntoAFolderIsSkipped)
{
    WriteFileIn("a.txt", "Anna\r\n");
    const auto files = Listed();
    fs::remove(Folder() / "a.txt");
    fs::create_directory(Folder() / "a.txt");
    // A folder in the file's place is treated like a removed file: no names and no stop.
    EXPECT_EQ(Copied(BuildNamePool(Folder().string(), files).Names), Lines{});
}

TEST(DrawFromPool, DrawsCountNamesSortedAndNothingFromAnEmptyPool)
{
    SeededRandomSource random(2);
    EXPECT_EQ(DrawFromPool(Views{"Solo"}, 20, random), Lines(20, "Solo"));
    EXPECT_TRUE(DrawFromPool(Views{}, 20, random).empty());
    const Lines drawn = DrawFromPool(Views{"c", "B", "a"}, 50, random);
    EXPECT_EQ(drawn.size(), 50u);
    EXPECT_TRUE(std::ranges::is_sorted(drawn, LessNoCase{}));
    // Numbers in names are drawn in the order of their values, as everywhere.
    const Lines numbered = DrawFromPool(Views{"Kai 10", "Kai 9", "kai 2"}, 60, random);
    EXPECT_TRUE(std::ranges::is_sorted(numbered, NameOrderLess{}));
    // Without number order "Kai 10" would come before "kai 2", as '1' is less than '2'. This check
    // shows that the two orders really differ for the names drawn.
    EXPECT_FALSE(std::ranges::is_sorted(numbered, LessNoCase{}));
}

} // namespace
} // namespace tamsel
