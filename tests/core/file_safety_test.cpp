// Files the program writes replace the old ones whole, never through a link
// and never a pipe, folder or device; files it reads cannot hold it up.
#include "core/atomic_file.h"
#include "core/list_file.h"
#include "core/text_file.h"
#include "table_case.h"
#include "temporary_folder_test.h"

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

TEST_P(EveryWriter, ReplacesALinkItselfAndLeavesItsTargetAlone)
{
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
