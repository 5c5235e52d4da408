/*
 * Checks how the meaning of a name is prepared for display. MeaningViewText first makes every line
 * break CR LF, then MeaningStyle finds the ranges to style in that text, and DocumentPosition
 * turns an offset in it into one that counts a line break once. Offsets from MeaningStyle and
 * DocumentPosition start at 0, those from PositionsOf at 1.
 */
#include "core/meaning_style.h"
#include "core/name_tables.h"

#include <gtest/gtest.h>

namespace tamsel {
namespace {

using Ranges = std::vector<StyledRange>;
constexpr auto Blue = StyleColour::Blue;
constexpr auto Red = StyleColour::Red;

// The name must be in the table, as the entry found is used unchecked.
Ranges StyleOfEntry(std::string_view name)
{
    return MeaningStyle(MeaningViewText(FindEntryOfName(name)->Meaning));
}

TEST(PositionsOf, FindsEveryOccurrenceOneBased)
{
    EXPECT_EQ(PositionsOf("[", "Adar : 1. [B] Noble 2. [G] Fire"), (std::vector<std::size_t>{11, 24}));
    // Matches may overlap: the search moves on by one character, not by the length of what it
    // found.
    EXPECT_EQ(PositionsOf("aa", "aaaa"), (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_TRUE(PositionsOf("[", "no tags").empty());
    EXPECT_TRUE(PositionsOf("", "text").empty());
    EXPECT_TRUE(PositionsOf("[", "").empty());
}

TEST(MeaningViewText, LineBreaksReadBackAsCrLf)
{
    EXPECT_EQ(MeaningViewText("Aadi [B] : Beginning\r( Hebrew Name )"), "Aadi [B] : Beginning\r\n( Hebrew Name )");
    EXPECT_EQ(MeaningViewText("a\r\nb\nc"), "a\r\nb\r\nc");
}

TEST(MeaningStyle, DictionaryExamples)
{
    struct Case {
        std::string_view name;
        Ranges ranges;
    };
    // The first range runs up to and including the first blank, so "Ka Nawg" gets 3 characters,
    // not the whole name. Each further range is a bracket and the two characters after it,
    // coloured only for [B] and [G].
    const Case cases[] = {
        {"Aadi [1]", {{0, 5, true, {}}, {5, 3, true, Blue}}},
        {"Aadi [2]", {{0, 5, true, {}}, {5, 3, true, Red}}},
        {"Joyanna [1]", {{0, 8, true, {}}, {8, 3, true, Blue}, {11, 3, true, {}}}},
        {"Ka Nawg", {{0, 3, true, {}}, {8, 3, true, Red}}},
        {"Plantagenet [2]", {{0, 12, true, {}}}},
        {"Adar [1]", {{0, 5, true, {}}, {10, 3, true, Blue}, {23, 3, true, Red}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StyleOfEntry(c.name), c.ranges) << c.name;
}

TEST(MeaningStyle, OnlyExactUpperCaseTagsAreColoured)
{
    const std::string text = "Dumisani [B] : Praise [God]";
    EXPECT_EQ(MeaningStyle(text), (Ranges{{0, 9, true, {}}, {9, 3, true, Blue}, {22, 3, true, {}}}));
    EXPECT_EQ(text.substr(22, 3), "[Go");
}

TEST(MeaningStyle, EdgesOfTheText)
{
    // Without a blank there is no name range, and a bracket near the end gets a range cut to the
    // text. In "[[G]" both brackets start one, so ranges may overlap.
    EXPECT_EQ(MeaningStyle(""), Ranges{});
    EXPECT_EQ(MeaningStyle("NoBlank"), Ranges{});
    EXPECT_EQ(MeaningStyle("x ["), (Ranges{{0, 2, true, {}}, {2, 1, true, {}}}));
    EXPECT_EQ(MeaningStyle("x [G"), (Ranges{{0, 2, true, {}}, {2, 2, true, {}}}));
    EXPECT_EQ(MeaningStyle("[[G]"), (Ranges{{0, 3, true, {}}, {1, 3, true, Red}}));
}

TEST(MeaningStyle, DocumentPositionsCountALineBreakOnce)
{
    const std::string view = MeaningViewText("ab\rc[B]");
    ASSERT_EQ(view, "ab\r\nc[B]");
    // The CR LF takes offsets 2 and 3 of the view, so 'c' at 4 becomes 3.
    EXPECT_EQ(DocumentPosition(view, 2), 2u);
    EXPECT_EQ(DocumentPosition(view, 4), 3u);
    EXPECT_EQ(DocumentPosition(view, 5), 4u);
}

} // namespace
} // namespace tamsel
