// The folder of scratch files is one that only this user can reach: made
// private, and anything planted at its name refused, never used.
#include "core/ini_file.h"
#include "core/private_folder.h"
#include "table_case.h"
#include "temporary_folder_test.h"
#include "user_switch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tamsel {
namespace {

using test::PrintTo;

namespace fs = std::filesystem;

class PrivateFolder : public test::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        fs::permissions(Folder(), fs::perms::all); // like /tmp, where others may plant things
    }

    std::string Scratch() const { return (Folder() / "scratch").string(); }

    static mode_t ModeOf(const std::string& path)
    {
        struct stat status {};
        return ::lstat(path.c_str(), &status) == 0 ? status.st_mode : 0;
    }
};

TEST_F(PrivateFolder, MissingFolderIsMadeForThisUserAlone)
{
    ::umask(0);
    const FileError error = MakePrivateFolder(Scratch());
    ::umask(022);
    ASSERT_FALSE(error) << *error;
    EXPECT_TRUE(S_ISDIR(ModeOf(Scratch())));
    EXPECT_EQ(ModeOf(Scratch()) & 07777, 0700u);
}

TEST_F(PrivateFolder, OwnFolderOpenToOthersIsClosedToThem)
{
    fs::create_directory(Scratch());
    fs::permissions(Scratch(), fs::perms::all);
    std::ofstream(Scratch() + "/kept.txt") << "kept";
    ASSERT_FALSE(MakePrivateFolder(Scratch()));
    EXPECT_EQ(ModeOf(Scratch()) & 07777, 0700u);
    EXPECT_TRUE(fs::exists(Scratch() + "/kept.txt"));
}

// Whatever stands at the folder's name that is not this user's own folder is
// refused and left as it was; nothing is made inside or through it.
struct Planted {
    const char* what;
    std::function<void(const fs::path& parent, const fs::path& at)> plant;
};

const Planted kPlanted[] = {
    {"link to a folder of this user",
     [](const fs::path& parent, const fs::path& at) {
         fs::create_directory(parent / "elsewhere");
         fs::create_directory_symlink(parent / "elsewhere", at);
     }},
    {"dangling link", [](const fs::path& parent, const fs::path& at) { fs::create_symlink(parent / "none", at); }},
    {"regular file", [](const fs::path&, const fs::path& at) { std::ofstream(at) << "planted"; }},
    {"named pipe", [](const fs::path&, const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0666), 0); }},
};

class PlantedAtTheName : public PrivateFolder, public testing::WithParamInterface<Planted> {};

TEST_P(PlantedAtTheName, IsRefusedAndLeftAlone)
{
    GetParam().plant(Folder(), Scratch());
    const mode_t before = ModeOf(Scratch());

    const FileError error = MakePrivateFolder(Scratch());

    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "Cannot create folder \"" + Scratch() + "\". " + std::string(kNotAPrivateFolder));
    EXPECT_EQ(ModeOf(Scratch()), before);
    if (fs::exists(Folder() / "elsewhere")) {
        EXPECT_TRUE(fs::is_empty(Folder() / "elsewhere"));
    }
}

INSTANTIATE_TEST_SUITE_P(Refusal, PlantedAtTheName, testing::ValuesIn(kPlanted), test::CaseName{});

// Another user's folder: root makes it and an ordinary user (nobody) is the
// one who must refuse it; an ordinary user running this test meets root's own
// folder instead.
int ExitOfMakeAsNobody(const std::string& path)
{
    const test::UserIds nobody = test::OrdinaryUser();
    const pid_t child = ::fork();
    if (child == 0) {
        if (!test::SwitchToUser(nobody))
            ::_exit(2);
        const FileError error = MakePrivateFolder(path);
        ::_exit(error && error->ends_with(kNotAPrivateFolder) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(PrivateFolder, AnotherUsersFolderIsRefused)
{
    fs::create_directory(Scratch());
    fs::permissions(Scratch(), fs::perms::all);
    if (::geteuid() == 0) {
        EXPECT_EQ(ExitOfMakeAsNobody(Scratch()), 0);
        EXPECT_EQ(ModeOf(Scratch()) & 07777, 0777u);
        return;
    }
    const FileError error = MakePrivateFolder("/");
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->ends_with(kNotAPrivateFolder)) << *error;
}

TEST_F(PrivateFolder, ReasonOfTheSystemWhenTheParentIsMissing)
{
    const FileError error = MakePrivateFolder((Folder() / "missing" / "scratch").string());
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->ends_with("No such file or directory")) << *error;
}

struct IniCase {
    const char* what;
    std::string_view text;
    bool wellFormed;
};

const IniCase kIniCases[] = {
    {"empty", "", true},
    {"written by the program", "[Software]\r\nKorvel\\27=/opt/tamsel/tamsel\r\n", true},
    {"comments, blanks and a continued value", "; note\n# note\n\n[a]\nkey = a \\\n  b\n", true},
    {"value holding brackets and equals", "[Links]\nHomePage=https://x.example/?a=[1]\n", true},
    {"non-ASCII letters", "[a]\nname=Bj\xC3\xB8rn\n", true},
    {"unclosed section", "[broken\nkey=1\n", false},
    {"empty section name", "[]\nkey=1\n", false},
    {"line without equals", "[a]\njust words\n", false},
    {"key missing before equals", "[a]\n = 1\n", false},
    {"NUL byte", std::string_view("[a]\nk=\0\n", 7), false},
    {"escape byte", "[a]\nk=\x1b[0m\n", false},
};

class IniSyntax : public testing::TestWithParam<IniCase> {};

TEST_P(IniSyntax, TellsWhatCanBeTakenAsItStands)
{
    EXPECT_EQ(IsWellFormedIni(GetParam().text), GetParam().wellFormed);
}

INSTANTIATE_TEST_SUITE_P(Lines, IniSyntax, testing::ValuesIn(kIniCases), test::CaseName{});

// Windows editors start a file with EF BB BF: a settings file read past it,
// and the bytes given back (which a rewrite starts from) are without it.
TEST_F(PrivateFolder, SettingsFileWithAByteOrderMarkIsReadPastIt)
{
    const std::string path = PathOf("registry.ini");
    WriteFile(path, "\xEF\xBB\xBF[Software]\r\nKorvel\\Support\\27=0\r\n");
    const FileContent content = ReadSettingsFile(path, 1024);
    EXPECT_EQ(content.Error, std::nullopt);
    EXPECT_EQ(content.Bytes, "[Software]\r\nKorvel\\Support\\27=0\r\n");
}

} // namespace
} // namespace tamsel
