/*
 * Checks where name lists are looked for and how the lists of several folders become one.
 * NameListFolders gives the folders in a fixed order, MergeNameLists walks them so that a later
 * folder's list replaces an earlier one of the same name, and BuildNamePool reads the names of the
 * lists that remain. The fixture lays the folders out under a temporary root and tests write files
 * into them. Order in the folder vector therefore decides which list wins.
 */
#include "core/name_list_folders.h"
#include "core/name_pool.h"
#include "core/utf8_path.h"
#include "temporary_folder_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace tamsel {
namespace {

namespace fs = std::filesystem;

// The three folders of an installation, under one temporary root: the program
// folder's "Name", the installed share/tamsel/Name and the user's own.
class NameListFolderSet : public test::TemporaryFolderTest {
protected:
    // Indexes into folders_, and also the number after the @ in what Listed returns. They must
    // follow the order NameListFolders gives.
    static constexpr std::size_t kBeside = 0, kInstalled = 1, kUser = 2;

    void SetUp() override
    {
        // The base has to run first, since Folder() is used right after it. Only usr/bin is
        // created here; the list folders stay missing until Write makes them, which lets tests
        // cover absent folders.
        TemporaryFolderTest::SetUp();
        fs::create_directories(Folder() / "usr/bin");
        folders_ = NameListFolders((Folder() / "usr/bin").string(), (Folder() / "home/.local/share").string());
    }

    void Write(std::size_t folder, const std::string& fileName, std::string_view text) const
    {
        fs::create_directories(folders_[folder]);
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before any list is read. Binary mode keeps the CR LF of the texts as given.
        std::ofstream(fs::path(folders_[folder]) / fileName, std::ios::binary) << text;
    }

    // "Name@folder" for each list, in list order.
    std::vector<std::string> Listed() const
    {
        std::vector<std::string> listed;
        for (const NameList& list : MergeNameLists(folders_)) {
            // A list whose folder is not in folders_ would show as the number one past the last
            // index, and so fail the comparison.
            const auto folder = std::ranges::find(folders_, list.Folder) - folders_.begin();
            listed.push_back(list.File.Name + "@" + std::to_string(folder));
        }
        return listed;
    }

    std::vector<std::string> folders_;
};

TEST(NameListFolders, BesideTheProgramThenInstalledThenTheUsers)
{
    struct Case {
        const char* what;
        std::string program;
        std::string userData;
        std::vector<std::string> folders;
    };
    // The installed folder is found from the program folder's parent: /opt/t/bin leads to
    // /opt/t/share, with or without a separator at the end. An empty argument drops its folders
    // altogether; joined as it is, it would give a relative path and so depend on the current
    // folder.
    const Case cases[] = {
        {"installed under /usr",
         "/usr/bin",
         "/home/ann/.local/share",
         {"/usr/bin/Name", "/usr/share/tamsel/Name", "/home/ann/.local/share/Korvel/Tamsel/Name"}},
        {"a separator after the folder",
         "/opt/t/bin/",
         "/d/",
         {"/opt/t/bin/Name", "/opt/t/share/tamsel/Name", "/d/Korvel/Tamsel/Name"}},
        {"no user data folder", "/usr/bin", "", {"/usr/bin/Name", "/usr/share/tamsel/Name"}},
        {"no program folder: nothing from the current folder", "", "/d", {"/d/Korvel/Tamsel/Name"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameListFolders(c.program, c.userData), c.folders) << c.what;
}

TEST(NameListFolders, UserDataFolderFollowsTheXdgRules)
{
    // "/data" is not absolute where a path also needs a drive, as on Windows, and the expected
    // results below would not hold there.
    if (!PathFromUtf8("/data").is_absolute())
        GTEST_SKIP() << "the XDG rules are for systems whose paths start at one root";
    struct Case {
        const char* what;
        const char* xdgDataHome;
        const char* home;
        std::string folder;
    };
    // Null stands for a variable that is not set, and an empty one counts the same. XDG_DATA_HOME
    // is used only if absolute; otherwise the folder is built from HOME, and with no HOME either
    // the result is empty, which NameListFolders takes as no user folder.
    const Case cases[] = {
        {"XDG_DATA_HOME wins", "/data", "/home/ann", "/data"},
        {"a relative XDG_DATA_HOME is ignored", "data", "/home/ann", "/home/ann/.local/share"},
        {"an empty XDG_DATA_HOME is ignored", "", "/home/ann", "/home/ann/.local/share"},
        {"unset XDG_DATA_HOME", nullptr, "/home/ann", "/home/ann/.local/share"},
        {"neither set", nullptr, nullptr, ""},
        {"empty HOME", nullptr, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserDataFolder(c.xdgDataHome, c.home), c.folder) << c.what;
}

TEST_F(NameListFolderSet, MergesTheListsOfEveryFolderThatExists)
{
    struct File {
        std::size_t folder;
        const char* name;
    };
    struct Case {
        const char* what;
        std::vector<File> files;
        std::vector<std::string> listed;
    };
    // Lists come out sorted by name, not folder by folder, and the winner keeps its own spelling:
    // IRISH from the user's folder replaces Irish. The extension is matched without regard to
    // case, so Irish.TXT counts.
    const Case cases[] = {
        {"the user's list is listed beside the shipped ones",
         {{kInstalled, "Irish.txt"}, {kInstalled, "Welsh.txt"}, {kUser, "Mine.txt"}},
         {"Irish@1", "Mine@2", "Welsh@1"}},
        {"the user's list wins over a shipped one of the same name, letter case aside",
         {{kInstalled, "Irish.txt"}, {kUser, "IRISH.txt"}, {kBeside, "Welsh.txt"}},
         {"IRISH@2", "Welsh@0"}},
        {"the installed list wins over one beside the program",
         {{kBeside, "Irish.txt"}, {kInstalled, "Irish.txt"}},
         {"Irish@1"}},
        {"missing folders are ignored", {{kUser, "Mine.txt"}}, {"Mine@2"}},
        {"only .txt files are lists", {{kUser, "notes.md"}, {kInstalled, "Irish.TXT"}}, {"Irish@1"}},
    };
    for (const Case& c : cases) {
        // The cases share one temporary root, so files of the case before would otherwise be
        // listed too.
        for (const std::string& folder : folders_)
            fs::remove_all(folder);
        for (const File& file : c.files)
            Write(file.folder, file.name, "Anna\r\n");
        EXPECT_EQ(Listed(), c.listed) << c.what;
    }
}

TEST_F(NameListFolderSet, ListsOfOneFolderDifferingInCaseBothReplaceAnEarlierOne)
{
    // This list must vanish, while the two in the user's folder must not replace each other: a
    // name displaces only lists from earlier folders.
    Write(kInstalled, "MINE.txt", "Anna");
    Write(kUser, "mine.txt", "Anna");
    Write(kUser, "Mine.txt", "Anna");
    // Where case makes no difference, the second write lands in the first file and the folder
    // holds a single entry.
    if (fs::directory_iterator(folders_[kUser]) == fs::directory_iterator() ||
        std::distance(fs::directory_iterator(folders_[kUser]), fs::directory_iterator()) < 2)
        GTEST_SKIP() << "this file system does not tell letter cases apart";
    std::vector<std::string> listed = Listed();
    std::ranges::sort(listed); // equal but for case: the folder's order, whatever it is
    EXPECT_EQ(listed, (std::vector<std::string>{"Mine@2", "mine@2"}));
}

TEST_F(NameListFolderSet, AFolderThatIsAFileAddsNothing)
{
    Write(kUser, "Mine.txt", "Anna");
    // Creates only the parent, so that the folder's own path is free to become a file.
    fs::create_directories(fs::path(folders_[kInstalled]).parent_path());
    std::ofstream(folders_[kInstalled]) << "a file where the folder should be";
    EXPECT_EQ(Listed(), std::vector<std::string>{"Mine@2"});
}

TEST_F(NameListFolderSet, PoolOfMergedListsReadsEachFromItsOwnFolder)
{
    Write(kInstalled, "Irish.txt", "Aoife\r\nCian\r\n");
    Write(kInstalled, "Welsh.txt", "Dylan\r\n");
    // Has the same file name as the installed Irish list, so Aoife and Cian must not reach the
    // pool. The names follow the order of the merged lists, Irish before Welsh, though the one
    // file is in the user's folder and the other in the installed one.
    Write(kUser, "Irish.txt", "Shadowed\r\n");
    const std::vector<NameList> lists = MergeNameLists(folders_);
    const NamePool pool = BuildNamePool(lists);
    ASSERT_FALSE(pool.Error);
    const std::vector<std::string_view> names(pool.Names.begin(), pool.Names.end());
    EXPECT_EQ(names, (std::vector<std::string_view>{"Shadowed", "Dylan"}));
}

} // namespace
} // namespace tamsel
