/*
 * Checks both directions of the list file format: LoadListRows turns bytes into rows of UTF-16
 * fields, and the two writers turn lines into files. Loading is tested on byte strings in tables
 * grouped by encoding, fields and lines, all run through one parameterised test. Writing is tested
 * on real files in a temporary folder, by comparing the bytes and by loading them back. The UTF-16
 * mark FF FE at the start is what separates the two encodings; without it the bytes are read as
 * Windows-1252.
 */
#include "core/atomic_file.h"
#include "core/list_file.h"
#include "table_case.h"
#include "temporary_folder_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tamsel {
namespace {

using test::PrintTo;

using Rows = std::vector<ListRow>;

// The bytes of `text` as UTF-16 little-endian, without a mark.
std::string Utf16Le(std::u16string_view text)
{
    std::string bytes;
    // Works on code units, not characters, so a character beyond U+FFFF gives four bytes: U+1F600
    // is the pair D83D DE00 and becomes 3D D8 00 DE.
    for (char16_t unit : text) {
        // Low byte first: U+20AC becomes AC 20. Swapping these two lines would make the text
        // big-endian.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string WithMark(std::u16string_view text)
{
    return "\xFF\xFE" + Utf16Le(text);
}

// One input and the rows it must give. `bytes` is a std::string because inputs may hold zero
// bytes, which a plain C string would end at. `columns` is the number of fields each row must
// have, whatever its line holds.
struct LoadCase {
    const char* what;
    std::string bytes;
    std::size_t columns;
    Rows rows;
};

class LoadListRowsTest : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadListRowsTest, Loads)
{
    EXPECT_EQ(LoadListRows(GetParam().bytes, GetParam().columns), GetParam().rows);
}

// Without a mark every byte is one Windows-1252 character.
INSTANTIATE_TEST_SUITE_P(
    EightBit, LoadListRowsTest,
    testing::Values(LoadCase{"TabsSeparateFields", "a\tb\tc\r\n", 3, {{u"a", u"b", u"c"}}},
                    LoadCase{"Windows1252Bytes", "\x80\t\xF8\t\x9F", 3, {{u"\u20AC", u"\u00F8", u"\u0178"}}},
                    LoadCase{"ByteZeroIsACharacter", std::string("a\0b", 3), 1, {{std::u16string(u"a\0b", 3)}}},
                    LoadCase{"BigEndianMarkIsNoMark", "\xFE\xFF", 1, {{u"\u00FE\u00FF"}}},
                    LoadCase{"SingleMarkByteIsNoMark", "\xFF", 1, {{u"\u00FF"}}}),
    test::CaseName{});

// After the mark the bytes are taken in pairs, and a single byte left at the end is dropped: FF FE
// 41 holds no whole unit and so gives no row. Quotes, bars and tabs mean the same as in eight-bit
// text. In the fourth case the quotes keep the first tab inside the field, the bar becomes CR LF,
// and only the second tab starts a new field.
INSTANTIATE_TEST_SUITE_P(
    Utf16, LoadListRowsTest,
    testing::Values(
        LoadCase{"MarkSelectsUtf16", WithMark(u"Bj\u00F8rn\t\u20AC5\r\n"), 2, {{u"Bj\u00F8rn", u"\u20AC5"}}},
        LoadCase{"MarkIsNoText", WithMark(u"a"), 1, {{u"a"}}},
        LoadCase{"SurrogatesStayPaired", WithMark(u"\U0001F600"), 1, {{u"\U0001F600"}}},
        LoadCase{"QuotesAndBarInUtf16", WithMark(u"\"x\ty\"|z\tw"), 2, {{u"x\ty\r\nz", u"w"}}},
        LoadCase{"OddLastByteIsIgnored", WithMark(u"a\n") + "b", 1, {{u"a"}}},
        LoadCase{"OddByteAfterMarkAlone", "\xFF\xFE\x41", 1, {}}, LoadCase{"MarkAlone", "\xFF\xFE", 3, {}}),
    test::CaseName{});

// A quote is dropped and switches between tabs that separate and tabs that are text, wherever in
// the field it stands: x"y, tab, z"w is one field. The switch falls back at the line end, so after
// an unclosed quote the next line splits at its tab again. Rows are then padded with empty fields
// or cut to the number of columns.
INSTANTIATE_TEST_SUITE_P(
    Fields, LoadListRowsTest,
    testing::Values(LoadCase{"QuotesGroupATab", "\"a\tb\"\tc", 2, {{u"a\tb", u"c"}}},
                    LoadCase{"QuotesInsideAField", "x\"y\tz\"w\tv", 2, {{u"xy\tzw", u"v"}}},
                    LoadCase{"UnclosedQuoteEndsWithItsLine", "\"a\tb\nc\td", 2, {{u"a\tb", u""}, {u"c", u"d"}}},
                    LoadCase{"EmptyQuotesLeaveAnEmptyField", "\"\"\tb", 2, {{u"", u"b"}}},
                    LoadCase{"BarIsALineBreakInTheCell", "one|two\tthree|", 2, {{u"one\r\ntwo", u"three\r\n"}}},
                    LoadCase{"MissingFieldsAreEmpty", "a\n", 3, {{u"a", u"", u""}}},
                    LoadCase{"ExtraFieldsAreDropped", "a\tb\tc\td", 2, {{u"a", u"b"}}},
                    LoadCase{"EmptyFieldsBetweenTabs", "\t\t", 3, {{u"", u"", u""}}}),
    test::CaseName{});

// Only a line feed ends a row; a CR is dropped wherever it stands. What follows the last line feed
// makes a row only if something other than a CR is left, so "a\n\r" gives one row, while an empty
// line in the middle still counts as one.
INSTANTIATE_TEST_SUITE_P(Lines, LoadListRowsTest,
                         testing::Values(LoadCase{"EmptyLineIsARow", "a\r\n\r\nb\r\n", 1, {{u"a"}, {u""}, {u"b"}}},
                                         LoadCase{"LoneLineFeedIsAnEmptyRow", "\n", 2, {{u"", u""}}},
                                         LoadCase{"EveryCrIsDropped", "a\rb\tc\r\r\n", 2, {{u"ab", u"c"}}},
                                         LoadCase{"LoneCrEndsNoLine", "a\rb", 1, {{u"ab"}}},
                                         LoadCase{"FinalLineEndAddsNoRow", "a\r\nb\r\n", 1, {{u"a"}, {u"b"}}},
                                         LoadCase{"LastLineNeedsNoEnd", "a\r\nb", 1, {{u"a"}, {u"b"}}},
                                         LoadCase{"TrailingCrAddsNoRow", "a\n\r", 1, {{u"a"}}},
                                         LoadCase{"EmptyFileHasNoRows", "", 2, {}}),
                         test::CaseName{});

// Were the CR to end a line as well, the 22 lines would come back as 44 rows. The numbers start at
// 0, so the last row is 21.
TEST(LoadListRowsLines, EachOfManyCrLfLinesIsOneRow)
{
    std::string eightBit;
    std::u16string unicode;
    for (int i = 0; i < 22; ++i) {
        eightBit += "Program " + std::to_string(i) + "\t" + std::to_string(i) + "\r\n";
        unicode += u"Name\t-\r\n";
    }
    const Rows rows = LoadListRows(eightBit, 2);
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows.back(), (ListRow{u"Program 21", u"21"}));
    EXPECT_EQ(LoadListRows(WithMark(unicode), 2).size(), 22u);
}

struct AddressCase {
    const char16_t* target;
    bool web;
};

class ListFileWriting : public test::TemporaryFolderTest {
protected:
};

TEST_F(ListFileWriting, Utf16FileHasMarkLittleEndianUnitsAndCrLf)
{
    const std::string path = PathOf("Contributor.txt");
    const std::vector<std::u16string_view> lines = {u"Bj\u00F8rn\t\u20AC5", u"", u"\U0001F600"};
    ASSERT_FALSE(WriteUtf16LinesCrLf(path, lines));
    // The length is given because the text is full of zero bytes: 2 for the mark, 16 and 4 for the
    // first line and its CR LF, 4 for the empty line, 4 and 4 for the surrogate pair and its end.
    // The literal is split before B and 5 because both are hex digits and would otherwise be read
    // into the escape before them.
    const std::string expected("\xFF\xFE"
                               "B\0j\0\xF8\0r\0n\0\t\0\xAC\x20"
                               "5\0\r\0\n\0"
                               "\r\0\n\0"
                               "\x3D\xD8\x00\xDE\r\0\n\0",
                               34);
    EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(ListFileWriting, Utf16FileReadsBackIntoTheSameFields)
{
    const std::string path = PathOf("Contributor.txt");
    const std::vector<std::u16string_view> lines = {u"Bj\u00F8rn\thttps://example.org\t-\tDonated \u20AC5", u"Ann"};
    ASSERT_FALSE(WriteUtf16LinesCrLf(path, lines));
    // The second line has one field, so loading with four columns fills it up with three empty
    // ones.
    const Rows expected = {{u"Bj\u00F8rn", u"https://example.org", u"-", u"Donated \u20AC5"}, {u"Ann", u"", u"", u""}};
    EXPECT_EQ(LoadListRows(ReadFile(path), 4), expected);
}

TEST_F(ListFileWriting, EachWriteReplacesTheFile)
{
    const std::string path = PathOf("Contributor.txt");
    ASSERT_FALSE(WriteUtf16LinesCrLf(path, std::vector<std::u16string_view>{u"a long first line", u"and more"}));
    // The second write is shorter than the first, so bytes left over from the first would show.
    // Even with no lines the mark is written.
    ASSERT_FALSE(WriteUtf16LinesCrLf(path, std::vector<std::u16string_view>{}));
    EXPECT_EQ(ReadFile(path), "\xFF\xFE");
}

TEST_F(ListFileWriting, EightBitFileHasCrLfAfterEveryLine)
{
    const std::string path = PathOf("more.txt");
    // The byte 80 goes out unchanged and without a mark before the text, and is read back as the
    // euro sign of Windows-1252.
    const std::vector<std::string_view> lines = {"Copy & Paste Pro\t2015.11.20\t\x80", "Tamsel\t2015.12"};
    ASSERT_FALSE(WriteLinesCrLf(path, lines));
    EXPECT_EQ(ReadFile(path), "Copy & Paste Pro\t2015.11.20\t\x80\r\nTamsel\t2015.12\r\n");
    EXPECT_EQ(LoadListRows(ReadFile(path), 3),
              (Rows{{u"Copy & Paste Pro", u"2015.11.20", u"\u20AC"}, {u"Tamsel", u"2015.12", u""}}));
}

TEST_F(ListFileWriting, FailureNamesTheFileAndTheReason)
{
    struct FailureCase {
        std::string path;
        const char* reason;
    };
    // The writer does not create a missing parent folder, and a folder given as the path is
    // refused with the program's own reason. `reason` carries no length, so that constant has to
    // end in a zero byte.
    const FailureCase cases[] = {
        {PathOf("missing/Contributor.txt"), "No such file or directory"},
        {Folder().string(), kNotAnOrdinaryFile.data()},
    };
    for (const FailureCase& c : cases) {
        const FileError error = WriteUtf16LinesCrLf(c.path, std::vector<std::u16string_view>{u"x"});
        ASSERT_TRUE(error.has_value()) << c.path;
        EXPECT_EQ(*error, "Cannot create file \"" + c.path + "\". " + c.reason);
    }
}

} // namespace
} // namespace tamsel
