// Files the program writes replace the old ones whole, never through a link
// and never a pipe, folder or device; files it reads cannot hold it up.
#include "core/atomic_file.h"
#include "core/list_file.h"
#include "core/text_file.h"
#include "table_case.h"
#include "temporary_folder_test.h"
#include "user_switch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tamsel {
namespace {

using test::PrintTo;

namespace fs = std::filesystem;

class FileSafety : public test::TemporaryFolderTest {
protected:
    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder()))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }
};

// Every writer of the core goes through the same atomic replacement.
using Writer = std::function<FileError(const std::string& path)>;

struct WriterCase {
    const char* what;
    Writer write;
    std::string expected;
};

const WriterCase kWriters[] = {
    {"raw bytes", [](const std::string& p) { return WriteFileAtomically(p, "new"); }, "new"},
    {"lines with CR LF", [](const std::string& p) { return WriteLinesCrLf(p, std::vector<std::string_view>{"new"}); },
     "new\r\n"},
    {"UTF-16 list", [](const std::string& p) { return WriteUtf16LinesCrLf(p, std::vector<std::u16string_view>{u"n"}); },
     std::string("\xFF\xFEn\0\r\0\n\0", 8)},
};

class EveryWriter : public FileSafety, public testing::WithParamInterface<WriterCase> {};

// Where others may add entries, a link may have been planted: it is replaced,
// never written through.
TEST_P(EveryWriter, ReplacesALinkInAFolderOthersCanWriteAndLeavesItsTargetAlone)
{
    fs::permissions(Folder(), fs::perms::all | fs::perms::sticky_bit);
    const std::string victim = PathOf("victim");
    WriteFile(victim, "precious");
    const std::string path = PathOf("Same.txt");
    fs::create_symlink(victim, path);

    ASSERT_FALSE(GetParam().write(path));

    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(ReadFile(path), GetParam().expected);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"Same.txt", "victim"})) << "no temporary file left";
}

// In a folder of the user's own, a link is the user's: into a synced or a
// dotfiles folder. Its target is replaced (the new file made beside it) and
// the link stays.
TEST_P(EveryWriter, FollowsALinkInTheUsersOwnFolder)
{
    fs::permissions(Folder(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    fs::create_directory(PathOf("synced"));
    const std::string target = PathOf("synced/Same.txt");
    WriteFile(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    const std::string path = PathOf("Same.txt");
    fs::create_symlink("synced/Same.txt", path);

    ASSERT_FALSE(GetParam().write(path));

    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(ReadFile(target), GetParam().expected);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"Same.txt", "synced"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(PathOf("synced")), fs::directory_iterator()), 1)
        << "no temporary file left beside the target";
}

// A file the user may not write is the user's word that it stays as it is,
// though its folder would let it be replaced. Run as the user nobody, since
// root may write anything.
TEST_P(EveryWriter, RefusesAFileTheUserMayNotWriteAndLeavesIt)
{
    fs::permissions(Folder(), fs::perms::all | fs::perms::sticky_bit);
    const std::string path = PathOf("Favourites.txt");
    WriteFile(path, "kept");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const test::UserIds nobody = test::OrdinaryUser();
    ASSERT_EQ(::chown(path.c_str(), nobody.user, nobody.group), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && !test::SwitchToUser(nobody))
            _exit(2);
        const FileError error = GetParam().write(path);
        _exit(error && *error == "Cannot create file \"" + path + "\". Permission denied" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the refusal was not reported as expected";
    EXPECT_EQ(ReadFile(path), "kept");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Favourites.txt"});
}

TEST_P(EveryWriter, RefusesWhatIsNoOrdinaryFileWithoutWaitingOnIt)
{
    ASSERT_EQ(mkfifo(PathOf("pipe").c_str(), 0600), 0);
    fs::create_directory(PathOf("folder"));
    for (const std::string& path : {PathOf("pipe"), PathOf("folder"), std::string("/dev/null")}) {
        const FileError error = GetParam().write(path);
        ASSERT_TRUE(error.has_value()) << path;
        EXPECT_EQ(*error, "Cannot create file \"" + path + "\". It is not an ordinary file.");
    }
    EXPECT_TRUE(fs::is_fifo(PathOf("pipe")));
    EXPECT_TRUE(fs::is_empty(PathOf("folder")));
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"folder", "pipe"}));
}

INSTANTIATE_TEST_SUITE_P(Core, EveryWriter, testing::ValuesIn(kWriters), test::CaseName{});

TEST_F(FileSafety, ReplacingKeepsTheOldPermissions)
{
    const std::string path = PathOf("Generated Names.txt");
    WriteFile(path, "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_FALSE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A write that fails halfway, as on a full disk: the file size limit stops
// it (in a child process, so the limit binds nothing else).
TEST_F(FileSafety, AFailedWriteLeavesTheOldFileAndNoTemporary)
{
    const std::string path = PathOf("Generated Names.txt");
    const std::string old(10000, 'o');
    WriteFile(path, old);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        const FileError error = WriteFileAtomically(path, std::string(100000, 'n'));
        _exit(error && *error == "Cannot write file \"" + path + "\". File too large" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failure was not reported as expected";
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Generated Names.txt"});
}

TEST_F(FileSafety, ReadingRefusesWhatIsNoOrdinaryFileWithoutWaitingOnIt)
{
    ASSERT_EQ(mkfifo(PathOf("pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", PathOf("device"));
    for (const std::string& path : {PathOf("pipe"), PathOf("device"), Folder().string()}) {
        const FileContent content = ReadWholeFile(path, 1000);
        ASSERT_TRUE(content.Error.has_value()) << path;
        EXPECT_EQ(*content.Error, "Cannot open file \"" + path + "\". It is not an ordinary file.");
        EXPECT_EQ(content.Bytes, "");
    }
}

} // namespace
} // namespace tamsel
