#include "core/name_pool.h"
#include "core/text_rules.h"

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
    Lines names(pool.begin(), pool.end());
    std::ranges::stable_sort(names, [](std::string_view a, std::string_view b) { return ComparePoolNames(a, b) < 0; });
    return names;
}

class NameFolder : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
                  ("tamsel-pool-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder_);
    }

    void Write(const std::string& fileName, std::string_view bytes)
    {
        std::ofstream(folder_ / fileName, std::ios::binary) << bytes;
    }

    std::vector<CategoryFile> Listed() const { return ListFiles(folder_.string(), "*.txt"); }
    NamePool Pool() const
    {
        const auto files = Listed();
        return BuildNamePool(folder_.string(), files);
    }

    fs::path folder_;
};

TEST_F(NameFolder, ListsTextFilesOfAnyCaseWithoutTheirExtension)
{
    Write("Welsh.txt", "Dylan\r\n");
    Write("IRISH.TXT", "Aine\r\n");
    Write("two.dots.txt", "x");
    Write("notes.md", "x");
    Write("txt", "x");
    fs::create_directory(folder_ / "Folder.txt");
    EXPECT_EQ(Listed(), (std::vector<CategoryFile>{{"IRISH", ".TXT"}, {"two.dots", ".txt"}, {"Welsh", ".txt"}}));
}

TEST_F(NameFolder, NoFolderListsNothing)
{
    EXPECT_TRUE(ListFiles((folder_ / "missing").string(), "*.txt").empty());
    Write("plain", "not a folder");
    EXPECT_TRUE(ListFiles((folder_ / "plain").string(), "*.txt").empty());
    EXPECT_TRUE(ListFiles(" \t\r\n", "*.txt").empty());
    Write("a.txt", "x");
    EXPECT_EQ(ListFiles("  " + folder_.string() + "\t", "*.txt").size(), 1u);
}

// Runs `list` as an ordinary user (nobody), even when the test runs as root:
// root reads any folder. Returns the error number the listing gave.
int ListingErrorAsOrdinaryUser(const fs::path& folder)
{
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(255);
        _exit(ListFilesOrReason(folder.string(), "*.txt").Error.value() & 0x7F);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(NameFolder, ListingTellsWhyAFolderCannotBeRead)
{
    Write("plain", "not a folder");
    fs::create_symlink("loop", folder_ / "loop");
    fs::create_directory(folder_ / "locked");
    Write("locked/a.txt", "Anna");
    fs::permissions(folder_ / "locked", fs::perms::none);
    struct Case {
        const char* folder;
        int error;
    };
    const Case cases[] = {{"missing", ENOENT}, {"plain", ENOTDIR}, {"loop", ELOOP}};
    for (const Case& c : cases) {
        const FolderListing listing = ListFilesOrReason((folder_ / c.folder).string(), "*.txt");
        EXPECT_EQ(listing.Error.value(), c.error) << c.folder;
        EXPECT_TRUE(listing.Files.empty()) << c.folder;
    }
    EXPECT_EQ(ListingErrorAsOrdinaryUser(folder_ / "locked"), EACCES);
    EXPECT_FALSE(ListFilesOrReason(" \t", "*.txt").Error) << "an empty folder text lists nothing, quietly";
}

TEST(PoolNames, TrimsTheEndsOfTheSortedText)
{
    struct Case {
        const char* what;
        Lines texts; // one per file, in reading order
        Lines pool;
    };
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
        {"a byte-order mark starts no name", {"\xEF\xBB\xBF" "Zoe\r\nAmy\r\n", "\xEF\xBB\xBF" "Bo"}, {"Amy", "Bo", "Zoe"}},
        {"one-letter names at every line end", {"a\nb\rc\r\nd"}, {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Copied(PoolNames(c.texts)), c.pool) << c.what;
}

TEST(PoolNames, NamesStayValidWhenThePoolMoves)
{
    PoolNames pool(Lines{"Bo\nAnn", "Cy"}); // texts short enough to live inside a string
    PoolNames moved = std::move(pool);
    PoolNames assigned(Lines{"x"});
    assigned = std::move(moved);
    EXPECT_EQ(Copied(assigned), (Lines{"Ann", "Bo", "Cy"}));
}

TEST_F(NameFolder, PoolReadsEveryKindOfLineEnd)
{
    Write("a.txt", "Crlf\r\nLf\nCr\rLast");
    Write("b.txt", "Other\r\n\r\n\r\n");
    EXPECT_EQ(Copied(Pool().Names), (Lines{"Cr", "Crlf", "Last", "Lf", "Other"}));
}

TEST_F(NameFolder, LongLinesAreCut)
{
    Write("a.txt", std::string(1 << 20, 'x') + "\r\nAnna\r\n");
    EXPECT_EQ(Copied(Pool().Names), (Lines{"Anna", std::string(kMaxNameBytes, 'x')}));
}

TEST_F(NameFolder, RepeatedNamesWeighMore)
{
    Write("a.txt", "Rare\r\nOften\r\n");
    Write("b.txt", "Often\r\nOften\r\n");
    const NamePool pool = Pool();
    ASSERT_EQ(Copied(pool.Names), (Lines{"Often", "Often", "Often", "Rare"}));
    SeededRandomSource random(8);
    const Lines drawn = DrawFromPool(pool.Names, 300, random);
    const auto often = std::ranges::count(drawn, "Often");
    EXPECT_GT(often, 190);
    EXPECT_LT(often, 260);
}

TEST_F(NameFolder, FileRemovedAfterListingIsSkipped)
{
    Write("a.txt", "Anna\r\n");
    Write("b.txt", "Bea\r\n");
    const auto files = Listed();
    fs::remove(folder_ / "b.txt");
    EXPECT_EQ(Copied(BuildNamePool(folder_.string(), files).Names), Lines{"Anna"});
}

// A file that exists but cannot be read: one without read rights, or, where
// the tests run with rights that read anything, one whose reading fails.
void MakeUnreadable(const fs::path& file)
{
    fs::permissions(file, fs::perms::none);
    if (std::ifstream(file)) {
        fs::remove(file);
        fs::create_symlink("/proc/self/mem", file);
    }
}

TEST_F(NameFolder, UnreadableFileStopsTheBuildWithAnEmptyPool)
{
    Write("a.txt", "Anna\r\n");
    Write("b.txt", "Bea\r\n");
    const auto files = Listed();
    MakeUnreadable(folder_ / "b.txt");
    const NamePool pool = BuildNamePool(folder_.string(), files);
    EXPECT_TRUE(pool.Names.empty());
    ASSERT_TRUE(pool.Error.has_value());
    EXPECT_NE(pool.Error->find((folder_ / "b.txt").string()), std::string::npos) << *pool.Error;
}

TEST_F(NameFolder, FileThatIsNoOrdinaryFileIsAnErrorNotAHang)
{
    Write("a.txt", "Anna\r\n");
    const auto files = Listed();
    fs::remove(folder_ / "a.txt");
    ASSERT_EQ(mkfifo((folder_ / "a.txt").c_str(), 0600), 0);
    const NamePool pool = BuildNamePool(folder_.string(), files);
    EXPECT_TRUE(pool.Names.empty());
    ASSERT_TRUE(pool.Error.has_value());
    EXPECT_NE(pool.Error->find("a.txt"), std::string::npos);
}

TEST_F(NameFolder, FileTurnedIntoAFolderIsSkipped)
{
    Write("a.txt", "Anna\r\n");
    const auto files = Listed();
    fs::remove(folder_ / "a.txt");
    fs::create_directory(folder_ / "a.txt");
    EXPECT_EQ(Copied(BuildNamePool(folder_.string(), files).Names), Lines{});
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
    EXPECT_FALSE(std::ranges::is_sorted(numbered, LessNoCase{}));
}

} // namespace
} // namespace tamsel
