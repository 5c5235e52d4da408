/*
 * Checks which path a file is saved under: the preferred folder when it can be written, else the
 * fallback, which is then made if missing. The choice is tried on real folders below the fixture's
 * temporary one. Lack of permission is tried in a child process under an ordinary user, which
 * reports its outcome through its exit code.
 */
#include "core/save_folder.h"
#include "temporary_folder_test.h"
#include "user_switch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tamsel {
namespace {

namespace fs = std::filesystem;

class SaveFolder : public test::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        fs::create_directories(Folder() / "program");
        // A path through a regular file cannot be made or written by any user, root included, so
        // this blocks a folder where permission bits would not.
        std::ofstream(Folder() / "file") << "a regular file where a folder should be";
    }

    // Keeps "" empty, since ChooseSavePath takes it for the current folder or for no fallback;
    // joined to the root it would name the root itself.
    std::string At(const std::string& relative) const { return relative.empty() ? "" : (Folder() / relative).string(); }
};

TEST_F(SaveFolder, PreferredFolderWhenWritableElseTheFallback)
{
    struct Case {
        const char* what;
        std::string preferred; // under the root; empty: the current folder
        std::string fallback;  // under the root; empty: none
        std::string path;      // under the root, or as it stands when not absolute
        bool inFallback;
    };
    const Case cases[] = {
        {"writable: beside the program", "program/", "Documents", "program/Names.txt", false},
        {"program folder through a regular file: the documents folder", "file/bin/", "Documents", "Documents/Names.txt",
         true},
        {"missing program folder: the documents folder", "gone/", "Documents", "Documents/Names.txt", true},
        {"missing documents folders are made", "file/bin/", "home/ann/Documents", "home/ann/Documents/Names.txt", true},
        {"no documents folder: the preferred one, so that the write says why", "file/bin/", "", "file/bin/Names.txt",
         false},
    };
    for (const Case& c : cases) {
        // Folders left by one row would hide whether the next one makes its own.
        fs::remove_all(Folder() / "home");
        fs::remove_all(Folder() / "Documents");
        const SavePath target = ChooseSavePath(At(c.preferred), At(c.fallback), "Names.txt");
        EXPECT_EQ(target.Path, At(c.path)) << c.what;
        EXPECT_EQ(target.InFallback, c.inFallback) << c.what;
        if (c.inFallback) {
            EXPECT_TRUE(fs::is_directory(At(c.fallback))) << c.what;
        }
    }
}

TEST_F(SaveFolder, WritableCurrentFolderKeepsTheBareName)
{
    const SavePath target = ChooseSavePath("", At("Documents"), "Same.txt");
    EXPECT_EQ(target.Path, "Same.txt");
    EXPECT_FALSE(target.InFallback);
    EXPECT_FALSE(fs::exists(At("Documents"))) << "the documents folder is made only when used";
}

// Runs the choice as the user nobody, even when the test runs as root, who
// may write into any folder; `current` becomes the current folder first.
// Returns 1 when the file went to the fallback, 0 when not, other codes
// for a failure of the set-up.
int ChoiceAsOrdinaryUser(const std::string& preferred, const std::string& fallback, const fs::path& current)
{
    const test::UserIds nobody = test::OrdinaryUser();
    // User and current folder belong to the whole process; changing them in a child leaves the
    // tests that follow as they were.
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && !test::SwitchToUser(nobody))
            _exit(255);
        // Done after the switch, so that the ordinary user's own rights decide whether the folder
        // can be entered.
        if (chdir(current.c_str()) != 0)
            _exit(254);
        const SavePath target = ChooseSavePath(preferred, fallback, "Same.txt");
        // _exit leaves without running the exit handlers or flushing the stream buffers copied
        // from the parent.
        _exit(target.InFallback && target.Path == fallback + "/Same.txt" ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SaveFolder, FolderWithoutWritePermissionGoesToTheFallbackForAnOrdinaryUser)
{
    // Write permission is needed here as well: Documents is missing at first and the child makes
    // it.
    fs::permissions(Folder(), fs::perms::all); // nobody passes through to its folders
    fs::create_directories(Folder() / "locked");
    // Others may enter and list the folder but not create files in it, so chdir succeeds and only
    // the write is refused.
    fs::permissions(Folder() / "locked", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                             fs::perms::others_read | fs::perms::others_exec);
    fs::create_directories(Folder() / "open");
    fs::permissions(Folder() / "open", fs::perms::all);
    struct Case {
        const char* what;
        std::string preferred;
        const char* current;
        // An int to compare with the exit code: a failed set-up (254, 255 or -1) matches neither 0
        // nor 1.
        int inFallback;
    };
    const Case cases[] = {
        {"program folder without write permission", At("locked"), "open", 1},
        {"current folder without write permission", "", "locked", 1},
        {"writable current folder", "", "open", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChoiceAsOrdinaryUser(c.preferred, At("Documents"), Folder() / c.current), c.inFallback) << c.what;
}

} // namespace
} // namespace tamsel
