/*
 * Pins the built-in name tables, one for each letter, to known figures and texts, so that a change
 * to the data shows up. Lengths, end names, gender classes and marks are counted over whole
 * tables, while chosen rows are compared byte for byte. The remaining tests look names up as a
 * user may type them and check that a letter's list and its table agree on positions. Nothing here
 * alters the tables, so the tests can run in any order.
 */
#include "core/gender_class.h"
#include "core/name_tables.h"
#include "core/origin_categories.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tamsel {
namespace {

// What one letter's table must hold: its length, its first and last name, and how many entries
// fall in each of three gender classes.
struct TableFacts {
    char letter;
    std::size_t entries;
    std::string_view first;
    std::string_view last;
    int boys;
    int girls;
    int boysAndGirls;
};

// The three class counts need not add up to the length. P has 820 + 409 + 78 = 1307 for 1308
// entries, so one of its entries belongs to none of the three.
constexpr TableFacts kTables[] = {
    {'A', 5624, "Aabid", "Azzur", 3112, 2353, 159},
    {'B', 2976, "Ba", "Bysen", 2010, 809, 157},
    {'C', 3219, "Cabal", "Czigany", 1816, 1295, 108},
    {'D', 2550, "Daaim", "Dyzek", 1581, 892, 77},
    {'E', 2202, "Ea [1]", "Ezri [2]", 1119, 1011, 72},
    {'F', 1407, "Fa", "Fytch", 934, 458, 15},
    {'G', 1858, "Ga!l", "Gyuszi", 1097, 676, 85},
    {'H', 1722, "Haabeel", "Hywel", 1063, 533, 126},
    {'I', 866, "I", "Izzudin", 427, 410, 29},
    {'J', 1781, "Jaabir", "Jyotsna", 878, 754, 149},
    {'K', 2044, "Ka Nawg", "Kywrkh", 942, 957, 145},
    {'L', 1946, "Laadah", "Lyzbeth", 829, 1035, 82},
    {'M', 3259, "Maachah", "Myuna", 1522, 1543, 194},
    {'N', 1408, "Naadhira", "Nyx [2]", 666, 663, 79},
    {'O', 821, "O", "Ozzy", 503, 303, 15},
    {'P', 1308, "Paarai", "Pythia", 820, 409, 78},
    {'Q', 127, "Qaabil", "Quynh", 98, 29, 0},
    {'R', 1845, "Ra [1]", "Ryzard", 1209, 597, 39},
    {'S', 2646, "Saa", "Szoreny", 1551, 943, 152},
    {'T', 1829, "Taabish", "Tzzipporah", 1103, 612, 114},
    {'U', 277, "Uadjit", "Uzziye", 165, 98, 14},
    {'V', 714, "Vac", "Vyvyan", 378, 326, 10},
    {'W', 814, "Waahib", "Wyuna", 643, 156, 15},
    {'X', 55, "Xabat", "Xyza", 30, 25, 0},
    {'Y', 305, "Yaakov", "Yvonne [3]", 161, 140, 4},
    {'Z', 536, "Zaafir", "Zytka", 232, 259, 45},
};

TEST(NameTables, EachTableHasItsLengthEndsAndClassCounts)
{
    std::size_t total = 0;
    for (const TableFacts& facts : kTables) {
        SCOPED_TRACE(facts.letter);
        const auto table = NameTable(facts.letter - 'A');
        // This has to stop the test on a mismatch, because front and back below need a table that
        // is not empty.
        ASSERT_EQ(table.size(), facts.entries);
        EXPECT_EQ(table.front().Name, facts.first);
        EXPECT_EQ(table.back().Name, facts.last);
        std::map<std::string_view, int> classes;
        for (const NameEntry& entry : table) {
            EXPECT_EQ(entry.Name.front(), facts.letter) << entry.Name;
            // The map starts an unseen class at zero. A class that never occurs, such as "Boy &
            // Girl" under Q, therefore compares as 0 below.
            ++classes[GenderClassOf(entry)];
        }
        EXPECT_EQ(classes["Boy"], facts.boys);
        EXPECT_EQ(classes["Girl"], facts.girls);
        EXPECT_EQ(classes["Boy & Girl"], facts.boysAndGirls);
        total += table.size();
    }
    EXPECT_EQ(total, 44139u);
    // The joined list is checked apart from the sum, so it can neither miss a letter nor repeat
    // one.
    EXPECT_EQ(AllEntries().size(), 44139u);
}

TEST(NameTables, TextsAreZeroTerminatedAndMarksCounted)
{
    std::map<std::string_view, int> marks;
    for (const NameEntry& entry : AllEntries()) {
        // A string_view does not promise a closing zero. Reading one place past its end is allowed
        // only because the tables keep one there, and code that passes data() on as a C string
        // needs it.
        ASSERT_EQ(entry.Name.data()[entry.Name.size()], '\0');
        ASSERT_EQ(entry.Meaning.data()[entry.Meaning.size()], '\0');
        ASSERT_EQ(entry.Origin.data()[entry.Origin.size()], '\0');
        ASSERT_TRUE(CategoryIndexOfOrigin(entry.Origin).has_value()) << entry.Origin;
        ++marks[entry.Mark.View()];
    }
    // The four counts add up to 44139, so each entry is covered and no other mark occurs.
    EXPECT_EQ(marks, (std::map<std::string_view, int>{{"", 44069}, {"F", 55}, {"FM", 2}, {"L", 13}}));
}

TEST(NameTables, TellingRowsHoldTheirTextsByteForByte)
{
    struct Row {
        std::string_view name, meaning, origin, mark;
    };
    // The origin is held apart from the one that closes the meaning, and the two can differ: "Cruz
    // [1]" has Polynesian in its meaning and Polish as its origin. Neither may be worked out from
    // the other.
    const Row rows[] = {
        {"Ea [1]", "Ea [B] : Fire\r( Celtic Name )", "( Celtic Name )", ""},
        {"Abarim", "Abarim [B][G] : Passages, passengers\r( Biblical Name )", "( Biblical Name )", ""},
        {"Adar [1]", "Adar : 1. [B] Noble 2. [G] Fire\r( Hebrew Name )", "( Hebrew Name )", ""},
        {"Agnessa", "Agnessa [G] : Meek\r( Russian Name )", "( Rusian Name )", ""},
        {"Cruz [1]", "Cruz [B] : Cross\r( Polynesian Name )", "( Polish Name )", ""},
        {"Farah [3]", "Farah [G] : Traveler\r( English Name )", "( English Name )", "F"},
        {"Gardner [1]", "Gardner [B] : Garden keeper\r( Danish Name )", "( Danish Name )", "L"},
        {"Plantagenet [2]", "Plantagenet : \r( Shakespearean Name )", "( Shakespearean Name )", ""},
    };
    for (const Row& row : rows) {
        const NameEntry* entry = FindEntryOfName(row.name);
        ASSERT_NE(entry, nullptr) << row.name;
        EXPECT_EQ(entry->Name, row.name);
        EXPECT_EQ(entry->Meaning, row.meaning);
        EXPECT_EQ(entry->Origin, row.origin);
        EXPECT_EQ(entry->Mark.View(), row.mark);
    }
}

TEST(LetterLists, PositionInListIsPositionInTable)
{
    for (int letter = 0; letter < kLetterCount; ++letter) {
        const LetterList list(letter);
        const auto table = NameTable(letter);
        ASSERT_EQ(list.size(), table.size());
        // Every 97th place is compared, by address and not by text: the list must point at the
        // table's own characters. A table shorter than 97 entries, such as X with 55, is compared
        // at place 0 alone.
        for (std::size_t i = 0; i < list.size(); i += 97)
            EXPECT_EQ(list[i].data(), table[i].Name.data());
    }
}

TEST(LetterLists, LookupOfShownNames)
{
    struct Case {
        std::string_view shown;
        const char* found; // nullptr: no entry
    };
    // Letter case is ignored, but the rest must match in full. The closing space of "Ridgley " and
    // the number in "[2]" are part of the name. Texts that do not start with a letter from A to Z,
    // the empty one included, find nothing.
    const Case cases[] = {
        {"aaron", "Aaron"},    {"AARON [2]", "Aaron [2]"}, {"Ridgley ", "Ridgley "},
        {"Ridgley", nullptr},  {"1abc", nullptr},          {"", nullptr},
        {"Azzur", "Azzur"},    {"zYTKA", "Zytka"},         {"Daisy []1", "Daisy []1"},
        {"\xC9mile", nullptr}, {"Aaron [15]", nullptr},
    };
    for (const Case& c : cases) {
        const NameEntry* entry = FindEntryOfName(c.shown);
        if (c.found == nullptr) {
            EXPECT_EQ(entry, nullptr) << c.shown;
        } else {
            ASSERT_NE(entry, nullptr) << c.shown;
            EXPECT_EQ(entry->Name, c.found);
        }
    }
    EXPECT_EQ(LetterList('A' - 'A').IndexOf("aabid"), 0);
    // A list searches its own letter only, so a name that exists under A has no place in the list
    // of B.
    EXPECT_EQ(LetterList('B' - 'A').IndexOf("aabid"), -1);
}

TEST(NameTables, IrregularMeaningLines)
{
    // Some meaning lines lack the " : " between name and meaning, and others have nothing after
    // it. Code that splits these lines must handle both.
    EXPECT_EQ(FindEntryOfName("Nikita [2]")->Meaning.find(" : "), std::string_view::npos);
    EXPECT_TRUE(FindEntryOfName("Plantagenet [2]")->Meaning.starts_with("Plantagenet : \r"));
}

} // namespace
} // namespace tamsel
