#include "core/name_pool.h"
#include "core/text_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace tamsel {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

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

TEST(PoolFromLines, SortsAndTrimsTheWholeText)
{
    struct Case {
        const char* what;
        Lines lines;
        Lines pool;
    };
    const Case cases[] = {
        {"blank lines fall away", {"Mia", "", "  ", "Ava", ""}, {"Ava", "Mia"}},
        {"ends of the whole text trimmed", {"  Zoe  ", " Amy\t"}, {"Zoe  ", " Amy"}},
        {"sorted without regard to case, repeats kept", {"bob", "Amy", "BOB", "amy"}, {"Amy", "amy", "bob", "BOB"}},
        {"only blanks", {" ", "\t", ""}, {}},
        {"one name", {"  Solo  "}, {"Solo"}},
        {"inner spaces kept", {"Ann Marie", "Zed"}, {"Ann Marie", "Zed"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PoolFromLines(c.lines), c.pool) << c.what;
}

TEST_F(NameFolder, PoolReadsEveryKindOfLineEnd)
{
    Write("a.txt", "Crlf\r\nLf\nCr\rLast");
    Write("b.txt", "Other\r\n\r\n\r\n");
    EXPECT_EQ(Pool().Names, (Lines{"Cr", "Crlf", "Last", "Lf", "Other"}));
}

TEST_F(NameFolder, LongLinesAreCut)
{
    Write("a.txt", std::string(1 << 20, 'x') + "\r\nAnna\r\n");
    const NamePool pool = Pool();
    ASSERT_EQ(pool.Names.size(), 2u);
    EXPECT_EQ(pool.Names[0], "Anna");
    EXPECT_EQ(pool.Names[1], std::string(kMaxNameBytes, 'x'));
}

TEST_F(NameFolder, RepeatedNamesWeighMore)
{
    Write("a.txt", "Rare\r\nOften\r\n");
    Write("b.txt", "Often\r\nOften\r\n");
    const NamePool pool = Pool();
    ASSERT_EQ(pool.Names, (Lines{"Often", "Often", "Often", "Rare"}));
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
    EXPECT_EQ(BuildNamePool(folder_.string(), files).Names, Lines{"Anna"});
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
    EXPECT_EQ(BuildNamePool(folder_.string(), files).Names, Lines{});
}

TEST(DrawFromPool, DrawsCountNamesSortedAndNothingFromAnEmptyPool)
{
    SeededRandomSource random(2);
    EXPECT_EQ(DrawFromPool(Lines{"Solo"}, 20, random), Lines(20, "Solo"));
    EXPECT_TRUE(DrawFromPool(Lines{}, 20, random).empty());
    const Lines drawn = DrawFromPool(Lines{"c", "B", "a"}, 50, random);
    EXPECT_EQ(drawn.size(), 50u);
    EXPECT_TRUE(std::ranges::is_sorted(drawn, LessNoCase{}));
}

} // namespace
} // namespace tamsel
