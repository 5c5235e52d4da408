/*
 * Runs "search" with its methods, sex and category options and checks which names come back, in
 * which order and how many. SearchArguments puts the command in front of each case's options, and
 * RunLookup passes them on without a shell, so blanks, brackets and raw bytes arrive as written.
 * Listings that are short are compared in full; long ones by their first names or by their number.
 * The expected names and counts belong to the built-in dictionary and change with it.
 */
#include "lookup_process.h"
#include "table_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tamsel::test {
namespace {

using Arguments = std::vector<std::string>;
using Lines = std::vector<std::string>;

Arguments SearchArguments(const Arguments& options)
{
    Arguments arguments{"search"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
}

struct ListingCase {
    Arguments Options;
    Lines Names;
};

TEST(Search, ListsTheFoundNamesOneALineInListOrder)
{
    // Text and options are given in the order typed. The case with an empty text expects no names
    // and still exit code 0: a search that finds nothing is not an error.
    const ListingCase cases[] = {
        {{"aaron"}, {"Aaron", "Aaron [1]", "Aaron [2]", "Aaron [3]", "Aaron [4]"}},
        {{"--method", "contain", "aabid"}, {"Aabid", "Aabida", "Abid [2]", "Zain-ul-Aabideen"}},
        // "--" lets a text begin with a dash.
        {{"--method", "related", "--", "-ul-"}, {"Zain-ul-Aabideen"}},
        // Options may follow the text and take their value after "="; the
        // name keeps its trailing blank.
        {{"ridgley ", "--method=related"}, {"Ridgley "}},
        {{""}, {}},
        // Homonym numbers in numeric order, also for a text that ends inside one.
        {{"maria ["},
         {"Maria [1]", "Maria [2]", "Maria [3]", "Maria [4]", "Maria [5]", "Maria [6]", "Maria [7]", "Maria [8]",
          "Maria [9]", "Maria [10]", "Maria [11]", "Maria [12]"}},
        {{"ANNA [1"}, {"Anna [1]", "Anna [10]", "Anna [11]", "Anna [12]", "Anna [13]", "Anna [14]"}},
        {{"--method", "related", "ria [1"},
         {"Adria [1]",   "Alexandria [1]", "Alexzandria [1]", "Amaria [1]",    "Andria [1]",   "Aria [1]",
          "Auria [1]",   "Azaria [1]",     "Bria [1]",        "Daria [1]",     "Demetria [1]", "Faria [1]",
          "Gloria [1]",  "Gregoria [1]",   "Hilaria [1]",     "Maria [1]",     "Maria [10]",   "Maria [11]",
          "Maria [12]",  "Porfiria [1]",   "Pria [1]",        "Rosamaria [1]", "Rosaria [1]",  "Samaria [1]",
          "Valeria [1]", "Victoria [1]",   "Zacharia [1]",    "Zaria [1]"}},
        // Only the boy-and-girl tags are searched for.
        {{"--method", "contain", "--no-boy", "--no-girl", "russian name"},
         {"Alija", "Dima", "Iliya", "Kova", "Mateja", "Nikita [2]", "Peja", "Raynell", "Senica", "Stetsyn"}},
        // Two Slavic entries mention a Russian name; every other mention is
        // the origin line of the 429 "Rusian Name" entries.
        {{"--method", "contain", "--no-category", "Rusian Name", "russian name"}, {"Jan [2]", "Mila [1]"}},
        // The only-list applies before the no-list, whatever their order.
        {{"--method", "contain", "--no-category", "Rusian Name", "--only-category", "Slavic Name", "--only-category",
          "RUSIAN NAME", "russian name"},
         {"Jan [2]", "Mila [1]"}},
    };
    for (const ListingCase& c : cases) {
        const LookupRun run = RunLookup(SearchArguments(c.Options));
        // The options themselves label a failure, as the cases have no names.
        SCOPED_TRACE(testing::PrintToString(c.Options));
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_EQ(run.OutLines(), c.Names);
        EXPECT_EQ(run.Err, "");
    }
}

// By sound: nearest first, not in list order.
TEST(Search, BySoundListsTheNearestSpellingsFirst)
{
    // The text carries a homonym number and capitals, yet "Yusuf [1]" is expected ahead of "Yusuf
    // [2]": neither makes the typed entry come first.
    const LookupRun run = RunLookup(SearchArguments({"--method", "sounds", "YUSUF [2]"}));
    EXPECT_EQ(run.ExitCode, 0);
    const Lines names = run.OutLines();
    // Must be an ASSERT: with fewer names, the iterator seven places on would lie past the end.
    ASSERT_GE(names.size(), 7u);
    EXPECT_EQ(Lines(names.begin(), names.begin() + 7),
              (Lines{"Yusuf [1]", "Yusuf [2]", "Yusuf [3]", "Yousuf", "Yusef [1]", "Yusef [2]", "Yusif"}));
}

// A text typed in a UTF-8 terminal finds what its Windows-1252 bytes find;
// bytes that are no UTF-8 are read as Windows-1252.
struct TypedTextCase {
    // Two command lines that must print the same: Typed holds the text as a terminal sends it,
    // CodePage the one it should be equal to.
    const char* what;
    Arguments Typed;
    Arguments CodePage;
};

class SearchTypedText : public testing::TestWithParam<TypedTextCase> {};

TEST_P(SearchTypedText, FindsWhatTheCodePageTextFinds)
{
    const LookupRun typed = RunLookup(SearchArguments(GetParam().Typed));
    const LookupRun codePage = RunLookup(SearchArguments(GetParam().CodePage));
    EXPECT_EQ(typed.ExitCode, 0);
    // Keeps two empty listings from passing as agreement.
    EXPECT_NE(typed.Out, "");
    EXPECT_EQ(typed.Out, codePage.Out);
}

// A hex escape takes in every hex digit after it, so "\xE9" followed by "e" must be two literals,
// or the e would become part of the number. The letter is C3 A9 in UTF-8 and E9 in Windows-1252.
// In the last row E9 is followed by a plain "e", which cannot continue a UTF-8 sequence, so the
// byte is read as Windows-1252; its partner is plain "Renee", which must sound the same.
INSTANTIATE_TEST_SUITE_P(
    Utf8, SearchTypedText,
    testing::Values(
        TypedTextCase{"renee_by_sound",
                      {"--method", "sounds",
                       "Ren\xC3\xA9"
                       "e"},
                      {"--method", "sounds",
                       "Ren\xE9"
                       "e"}},
        TypedTextCase{"jose_by_sound", {"--method", "sounds", "Jos\xC3\xA9"}, {"--method", "sounds", "Jos\xE9"}},
        TypedTextCase{"zoe_by_sound", {"--method", "sounds", "Zo\xC3\xAB"}, {"--method", "sounds", "Zo\xEB"}},
        TypedTextCase{"soren_by_sound",
                      {"--method", "sounds",
                       "S\xC3\xB8"
                       "ren"},
                      {"--method", "sounds",
                       "S\xF8"
                       "ren"}},
        TypedTextCase{"francois_by_sound",
                      {"--method", "sounds",
                       "Fran\xC3\xA7"
                       "ois"},
                      {"--method", "sounds",
                       "Fran\xE7"
                       "ois"}},
        TypedTextCase{"windows_1252_bytes_kept",
                      {"--method", "sounds",
                       "Ren\xE9"
                       "e"},
                      {"--method", "sounds", "Renee"}}),
    CaseName{});

TEST(Search, BySoundListsTheOtherSpellingsFirst)
{
    const LookupRun run = RunLookup(SearchArguments({"--method", "sounds", "jeffrey"}));
    EXPECT_EQ(run.ExitCode, 0);
    const Lines names = run.OutLines();
    ASSERT_GE(names.size(), 15u);
    // Only the first name is fixed. The two other spellings may stand anywhere among these 15, so
    // a small change in the ranking does not break the test.
    const Lines first(names.begin(), names.begin() + 15);
    EXPECT_EQ(first.front(), "Jeffrey [1]");
    EXPECT_NE(std::ranges::find(first, "Geoffrey [1]"), first.end());
    EXPECT_NE(std::ranges::find(first, "Jeffery [1]"), first.end());
}

// Options are used twice, with and without --count, and Count must fit both runs.
struct CountCase {
    Arguments Options;
    std::size_t Count;
};

// Each case is run twice: --count must print the number of lines the listing has.
TEST(Search, CountsAgreeWithTheListing)
{
    // Some rows check one another: "russian name" is found 431 times, which is the 429 of the
    // "Rusian Name" category plus the two names listed with that category left out. The count
    // 44139 is the total that the stats test expects, and it stays the same with every sex option
    // turned off.
    const CountCase cases[] = {
        {{"ann"}, 123},
        {{"Z"}, 536},
        {{"--method", "related", "[1"}, 7765},
        {{"--method", "contain", "russian name"}, 431},
        {{"--method", "contain", "[b][g]"}, 1526},
        {{"--method", "contain", "--only-category", "rusian name", "russian name"}, 429},
        {{"--method", "contain", "--no-boy", "--no-boy-girl", "russian name"}, 177},
        {{"--method", "contain", "--no-girl", "--no-boy-girl", "russian name"}, 264},
        {{"--only-category", "Polynesian Name", "a"}, 0},
        {{"470356-804467"}, 44139},
        {{"--method", "related", "470356-804467"}, 44139},
        {{"--method", "contain", "--no-boy", "--no-girl", "--no-boy-girl", "470356-804467"}, 44139},
        // Every name heard like "jeffrey", however far its spelling.
        {{"--method", "sounds", "jeffrey"}, 165},
        {{"--method", "sounds", "j"}, 0},
        {{"--method", "sounds", "--no-boy", "--no-girl", "--no-boy-girl", "470356-804467"}, 44139},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Options));
        Arguments counting = SearchArguments(c.Options);
        // Here --count is a bare switch, unlike in "top", where it takes a number, so it can
        // follow the text at the end.
        counting.push_back("--count");
        const LookupRun count = RunLookup(counting);
        EXPECT_EQ(count.ExitCode, 0);
        EXPECT_EQ(count.Out, std::to_string(c.Count) + "\n");
        EXPECT_EQ(RunLookup(SearchArguments(c.Options)).OutLines().size(), c.Count);
    }
}

} // namespace
} // namespace tamsel::test
