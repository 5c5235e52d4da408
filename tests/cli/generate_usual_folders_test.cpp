/*
 * Checks where the program looks for name lists when no folder is given: beside itself, in the
 * installed share folder and in the user's data folder. The program finds the first two from its
 * own place, so SetUp copies it into a small tree inside the test's folder and Generate runs that
 * copy. Each test writes lists into these places and sets the environment that leads to the user's
 * folder. Most lists hold one name of their own, so a drawn name tells which file it came from.
 */
#include "lookup_process.h"
#include "temporary_folder_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace tamsel::test {
namespace {

namespace fs = std::filesystem;

using ArgumentList = std::vector<std::string>;

// tamsel-lookup copied into a prefix of its own (prefix/bin), with the
// installed lists in prefix/share/tamsel/Name, and a home of its user.
class UsualFolders : public TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        fs::create_directories(Folder() / "usr/bin");
        // A copy and not a link, so that the program's own path lies in this tree.
        fs::copy_file(TAMSEL_LOOKUP, Program());
        fs::create_directories(Folder() / "home");
    }

    std::string Program() const { return (Folder() / "usr/bin/tamsel-lookup").string(); }

    // An environment entry without a value stands for a variable that is not set, which differs
    // from one set to an empty text. The 50 draws make it practically certain that each chosen
    // list is drawn from.
    LookupRun Generate(const ArgumentList& options, std::map<std::string, std::optional<std::string>> environment) const
    {
        ArgumentList arguments{"generate", "--count", "50"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return RunLookup(arguments, {.Environment = std::move(environment), .Program = Program()});
    }

    std::string At(const char* relative) const { return (Folder() / relative).string(); }
};

// Drops repeats and order, leaving the question of which lists were drawn from.
std::set<std::string> Distinct(const std::vector<std::string>& names)
{
    return {names.begin(), names.end()};
}

TEST_F(UsualFolders, WithoutFolderDrawsFromEveryNameFolder)
{
    WriteFileIn("usr/bin/Name/Beside.txt", "Bryn\r\n");
    WriteFileIn("usr/share/tamsel/Name/Irish.txt", "Aoife\r\n");
    WriteFileIn("usr/share/tamsel/Name/Welsh.txt", "Dylan\r\n");
    WriteFileIn("data/Korvel/Tamsel/Name/Mine.txt", "Mira\r\n");
    // Differs from the installed Welsh.txt in case alone and must still count as the same list.
    WriteFileIn("data/Korvel/Tamsel/Name/WELSH.txt", "Shadow\r\n");
    WriteFileIn("home/.local/share/Korvel/Tamsel/Name/Home.txt", "Hana\r\n");
    struct Case {
        const char* what;
        ArgumentList categories;
        std::optional<std::string> xdgDataHome;
        std::set<std::string> drawn;
    };
    // With XDG_DATA_HOME set, Welsh gives "Shadow" from the user's folder and never "Dylan", so
    // one list hides the other and the two are not merged. Without it the user's folder moves to
    // HOME, which has no Welsh list, and "Dylan" comes back.
    const Case cases[] = {
        {"a list beside the program", {"--category", "Beside"}, At("data"), {"Bryn"}},
        {"an installed list", {"--category", "irish"}, At("data"), {"Aoife"}},
        {"the user's own list", {"--category", "Mine"}, At("data"), {"Mira"}},
        {"the user's list wins over the installed one", {"--category", "Welsh"}, At("data"), {"Shadow"}},
        {"lists of every folder together",
         {"--category", "Beside", "--category", "Irish", "--category", "Mine"},
         At("data"),
         {"Aoife", "Bryn", "Mira"}},
        {"without XDG_DATA_HOME the user's folder is in HOME", {"--category", "Home"}, std::nullopt, {"Hana"}},
        {"without XDG_DATA_HOME the installed list stands", {"--category", "Welsh"}, std::nullopt, {"Dylan"}},
    };
    for (const Case& c : cases) {
        const LookupRun run = Generate(c.categories, {{"XDG_DATA_HOME", c.xdgDataHome}, {"HOME", At("home")}});
        EXPECT_EQ(run.ExitCode, 0) << c.what << ": " << run.Err;
        EXPECT_EQ(Distinct(run.OutLines()), c.drawn) << c.what;
        EXPECT_EQ(run.OutLines().size(), 50u) << c.what;
    }
}

TEST_F(UsualFolders, UnknownListNamesTheFoldersLookedIn)
{
    WriteFileIn("usr/share/tamsel/Name/Irish.txt", "Aoife\r\n");
    // The user's folder does not exist here. That is no error by itself, and the message still
    // names it among the places searched.
    const LookupRun run = Generate({"--category", "Norse"}, {{"XDG_DATA_HOME", At("missing")}});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Out, "");
    for (const char* folder : {"usr/bin/Name", "usr/share/tamsel/Name", "missing/Korvel/Tamsel/Name"})
        EXPECT_NE(run.Err.find(At(folder)), std::string::npos) << folder << " in " << run.Err;
    EXPECT_NE(run.Err.find("the lists there are: \"Irish\""), std::string::npos) << run.Err;
}

TEST_F(UsualFolders, NoFolderAtAllIsNoListAtAll)
{
    // With neither variable set there is no user's folder to look in, and the copied program has
    // no lists around it. The answer must be the usual message about an unknown list.
    const LookupRun run = Generate({"--category", "Irish"}, {{"XDG_DATA_HOME", std::nullopt}, {"HOME", std::nullopt}});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Err.find("no .txt files found there"), std::string::npos) << run.Err;
}

} // namespace
} // namespace tamsel::test
