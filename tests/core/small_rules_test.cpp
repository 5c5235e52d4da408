/*
 * Pins down the small text and file helpers with fixed inputs and expected results: letter case,
 * character encodings, uptime and count texts, version comparison, INI lookup, repeated names and
 * line handling. Most tests run a local table of cases through one function and add the input to
 * the failure message. The tests share no data and can run in any order. Only the TextFiles tests
 * touch the disk, inside the folder their fixture provides.
 */
#include "core/count_caption.h"
#include "core/ini_file.h"
#include "core/name_list_encoding.h"
#include "core/repeated_names.h"
#include "core/text_file.h"
#include "core/text_rules.h"
#include "core/uptime_text.h"
#include "core/version_compare.h"
#include "core/windows1252.h"
#include "temporary_folder_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tamsel {
namespace {

TEST(TextRules, OnlyAToZHaveALowerForm)
{
    // The byte C9 is a capital E with acute in Windows-1252, yet it must stay as it is: case
    // folding covers A to Z alone.
    EXPECT_EQ(LowerAscii("AbZ[]\xC9-9"), "abz[]\xC9-9");
    EXPECT_TRUE(EqualsNoCase("Ridgley ", "RIDGLEY "));
    // The blank at the end counts, so callers that want it ignored have to trim first.
    EXPECT_FALSE(EqualsNoCase("Ridgley", "Ridgley "));
    EXPECT_LT(CompareNoCase("abc", "ABD"), 0);
    // A name that is the beginning of another sorts before it, which puts the plain name ahead of
    // its numbered homonyms.
    EXPECT_LT(CompareNoCase("Aaron", "Aaron [1]"), 0);
    EXPECT_LT(CompareNoCase("z", "\xC9"), 0); // bytes above 127 sort after the letters
    // Blanks and control characters go from both ends only; the blank between a and b stays.
    EXPECT_EQ(TrimBlankAndControl("\t\x01 a b \r\n"), "a b");
}

TEST(Windows1252, HighBytesAreTypographicCharacters)
{
    EXPECT_EQ(Windows1252ToUtf16("A\x80\x9F\xE9\xF8"), u"A\u20AC\u0178\u00E9\u00F8");
    // Windows-1252 assigns no character to 0x81, so it maps to the control character of the same
    // number and the byte is not lost.
    EXPECT_EQ(Windows1252ToUnicode(0x81), u'\u0081');
    // A character without a place in the code page turns into "?". As a real "?" is also valid
    // text, the loss can't be seen in the result; FitsWindows1252 has to be asked beforehand.
    EXPECT_EQ(Utf16ToWindows1252(u"\u20AC\u00F8x\u4E2D"), "\x80\xF8x?");
    EXPECT_TRUE(FitsWindows1252(u"Ren\u00E9 \u20AC ?"));
    EXPECT_FALSE(FitsWindows1252(u"\u0416"));
}

// A name of a list is UTF-8 when its bytes are valid UTF-8 beyond ASCII,
// otherwise Windows-1252.
TEST(NameListEncoding, Utf8BeyondAsciiElseWindows1252)
{
    struct Case {
        const char* what;
        std::string_view bytes;
        std::u16string_view shown;
    };
    // The choice falls on the name as a whole. In the last case C3 A9 alone would be one é, but
    // the stray E9 after it makes the text invalid as UTF-8, so all three bytes are read as
    // Windows-1252. Cut, overlong, surrogate and too-large sequences fall back in the same way
    // instead of giving an error.
    const Case cases[] = {
        {"ASCII", "Anna Lee", u"Anna Lee"},
        {"UTF-8, two bytes",
         "Ren\xC3\xA9"
         "e",
         u"Ren\u00E9e"},
        {"UTF-8 outside Windows-1252", "\xC5\x81ucja \xD0\x96", u"\u0141ucja \u0416"},
        {"UTF-8, three and four bytes", "\xE2\x82\xAC\xF0\x9F\x98\x80", u"\u20AC\U0001F600"},
        {"Windows-1252",
         "Ren\xE9"
         "e",
         u"Ren\u00E9e"},
        {"Windows-1252 typographic", "\x80uro", u"\u20ACuro"},
        {"cut UTF-8 sequence", "Ren\xC3", u"Ren\u00C3"},
        {"overlong form", "\xC0\xAF", u"\u00C0\u00AF"},
        {"UTF-16 surrogate in UTF-8", "\xED\xA0\x80", u"\u00ED\u00A0\u20AC"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", u"\u00F4\u0090\u20AC\u20AC"},
        {"valid and invalid mixed", "\xC3\xA9\xE9", u"\u00C3\u00A9\u00E9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameListTextToUtf16(c.bytes), c.shown) << c.what;
    // Plain ASCII answers false although it is valid UTF-8; both encodings read it alike, so
    // nothing is lost.
    EXPECT_FALSE(IsUtf8BeyondAscii("plain"));
    EXPECT_TRUE(IsUtf8BeyondAscii("Zo\xC3\xAB"));
}

TEST(UptimeText, DaysHoursMinutesSeconds)
{
    // Parts of a second are dropped, not rounded: 93,784,500 ms is one day, 2 h, 3 min and 4.5 s,
    // shown as 4. The two values around 4,294,967,296 make sure that the count goes on past 32
    // bits instead of starting again at 0.
    const std::pair<std::uint64_t, std::string_view> cases[] = {
        {0, "0 Day(s) 0 Hour(s) 0 Minute(s) 0 Second(s)"},
        {59'999, "0 Day(s) 0 Hour(s) 0 Minute(s) 59 Second(s)"},
        {86'400'000, "1 Day(s) 0 Hour(s) 0 Minute(s) 0 Second(s)"},
        {93'784'500, "1 Day(s) 2 Hour(s) 3 Minute(s) 4 Second(s)"},
        {25 * 86'400'000ull + 3 * 3'600'000ull, "25 Day(s) 3 Hour(s) 0 Minute(s) 0 Second(s)"},
        {4'294'967'295ull, "49 Day(s) 17 Hour(s) 2 Minute(s) 47 Second(s)"},
        {4'294'967'296ull, "49 Day(s) 17 Hour(s) 2 Minute(s) 47 Second(s)"},
        {100 * 86'400'000ull + 1'000, "100 Day(s) 0 Hour(s) 0 Minute(s) 1 Second(s)"},
    };
    for (const auto& [milliseconds, text] : cases)
        EXPECT_EQ(UptimeText(milliseconds), text) << milliseconds;
}

TEST(IsNewer, ComparesThreeNumbersOfAnyLength)
{
    struct Case {
        std::string_view current, latest;
        bool newer;
    };
    // Parts left out count as 0, and a fourth part is ignored. A part that is not wholly a number
    // does not count by its leading digits: "13beta" is not newer than 12. Numbers too long for 64
    // bits are still compared by exact value, and leading zeros don't matter, so 0013 beats 12.
    // One sign is accepted, two are not. An empty text on either side gives false, whereas "-" as
    // the current version counts as older than 0.0.1.
    const Case cases[] = {
        {"2015.12", "2015.12", false},
        {"2015.12", "2016.01", true},
        {"2015.12", "2015.11.20", false},
        {"2015.12", "2015.12.1", true},
        {"2015.12.1.5", "2015.12.1.9", false},
        {"2015.12", "2016", true},
        {"2015.12", "-", false},
        {"-", "0.0.1", true},
        {"2015.12", "", false},
        {"", "2016", false},
        {"2015.12", "2015.x3", false},
        {"2015.12", "2015.13beta", false},
        {"2015.12", "99999999999999999999", true},
        {"2015.12", "9223372036854775808", true},
        {"2015.12", "18446744073709551616", true},
        {"2015.12", "2015.12.18446744073709551616", true},
        {"18446744073709551617", "18446744073709551616", false},
        {"18446744073709551616", "18446744073709551617", true},
        {"99999999999999999999", "100000000000000000000", true},
        {"2016", "0002016", false},
        {"2015.12", "2015.012", false},
        {"2015.12", "2015.0013", true},
        {"0", "-18446744073709551616", false},
        {"-18446744073709551617", "-18446744073709551616", true},
        {"-0", "0.0.1", true},
        {"0", "--9223372036854775808", false},
        {"2015.12", "--2016", false},
        {"2015.12", "+-2016", false},
        {"2015.12", "+2016", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNewer(c.current, c.latest), c.newer) << c.current << " vs " << c.latest;
}

TEST(ReadIniString, SectionAndKeyRules)
{
    // Holds two sections for 27 on purpose: the first one's 2016.01 must win over 2099.1. Blanks
    // inside the brackets and around key and value must not matter, nor the mix of line ends.
    const std::string ini = "; update file\r\n"
                            "[26]\r\nVersion=1999.1\r\n"
                            "[ 27 ]\r\n  version =  2016.01  \r\nDLink=https://example.org/get\r\nEmpty=\r\n"
                            "[27]\r\nVersion=2099.1\r\n"
                            "[other]\nVersion=3\n";
    struct Case {
        std::string_view section, key, expected;
    };
    // A key that is there without a value gives the empty string; only a missing key or section
    // gives the default "-".
    const Case cases[] = {
        {"27", "Version", "2016.01"}, {"27", "VERSION", "2016.01"}, {"27", "dlink", "https://example.org/get"},
        {"27", "Empty", ""},          {"27", "Missing", "-"},       {"28", "Version", "-"},
        {"26", "Version", "1999.1"},  {"OTHER", "version", "3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadIniString(ini, c.section, c.key, "-"), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(ReadIniString("", "27", "Version", "-"), "-");
    // "[27" without its closing bracket opens no section, so the Version below it isn't found.
    EXPECT_EQ(ReadIniString("\x89PNG garbage=\x01\r[27\nVersion=1", "27", "Version", "-"), "-");
    // A key ahead of the first section header belongs to no section, even when the wanted one
    // follows.
    EXPECT_EQ(ReadIniString("Version=1\n[27]", "27", "Version", "-"), "-");
}

TEST(ReadIniString, ReadsPastAByteOrderMark)
{
    struct Case {
        std::string_view ini, expected;
    };
    // Just one mark is skipped. A second one stays in front of the bracket, so that line is no
    // section header and the default comes back.
    const Case cases[] = {
        {"\xEF\xBB\xBF[27]\r\nVersion=2016.01\r\n", "2016.01"},
        {"\xEF\xBB\xBF  [27]\nVersion=2016.01\n", "2016.01"},
        {"\xEF\xBB\xBF\r\n[27]\r\nVersion=2016.01\r\n", "2016.01"},
        // Only at the start is it a mark; elsewhere it is part of a line.
        {"[26]\n\xEF\xBB\xBF[27]\nVersion=2016.01\n", "-"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF[27]\nVersion=2016.01\n", "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadIniString(c.ini, "27", "Version", "-"), c.expected) << testing::PrintToString(c.ini);
}

TEST(CountCaption, NumberBetweenBrackets)
{
    EXPECT_EQ(CountCaption(0), "[ 0 ]");
    EXPECT_EQ(CountCaption(44139), "[ 44139 ]");
}

TEST(RepeatedNames, EachRepeatAfterItsFirst)
{
    using Items = std::vector<std::string_view>;
    EXPECT_EQ(RepeatedNames(Items{}), Items{});
    EXPECT_EQ(RepeatedNames(Items{"Ann"}), Items{});
    EXPECT_EQ(RepeatedNames(Items{"ann", "Ann"}), Items{"Ann"});
    // The first "a" is left out, "A" and "a" repeat it, "b" stands alone and "C" repeats "c".
    // Repeats keep their own spelling and their order in the list.
    EXPECT_EQ(RepeatedNames(Items{"a", "A", "a", "b", "c", "C"}), (Items{"A", "a", "C"}));
}

class TextFiles : public test::TemporaryFolderTest {
protected:
};

TEST_F(TextFiles, LinesEndInCrLfAndReplaceTheFile)
{
    const std::string path = (Folder() / "Same.txt").string();
    // The literal is split because a hex escape takes every hex digit that follows: "\xE9a" would
    // be read as one escape.
    const std::vector<std::string_view> lines = {"Ann", "B\xE9"
                                                        "a"};
    // The returned error is empty on success, hence ASSERT_FALSE.
    ASSERT_FALSE(WriteLinesCrLf(path, lines));
    EXPECT_EQ(ReadFile(path), "Ann\r\nB\xE9"
                              "a\r\n");
    // Writing no lines to the same path must leave an empty file, with nothing of the longer text
    // before it.
    ASSERT_FALSE(WriteLinesCrLf(path, std::vector<std::string_view>{}));
    EXPECT_EQ(ReadFile(path), "");
}

TEST_F(TextFiles, FailureNamesTheFileAndTheReason)
{
    // The folder "missing" is never made, so creating the file in it has to fail.
    const std::string path = (Folder() / "missing" / "Same.txt").string();
    const FileError error = WriteLinesCrLf(path, std::vector<std::string_view>{"x"});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "Cannot create file \"" + path + "\". No such file or directory");

    const FileContent content = ReadWholeFile((Folder() / "missing.txt").string(), 100);
    ASSERT_TRUE(content.Error.has_value());
    EXPECT_NE(content.Error->find("No such file or directory"), std::string::npos);
}

TEST_F(TextFiles, ReadingRefusesFilesOverTheLimit)
{
    // The stream is a temporary and closes at the end of this statement, so all 1000 bytes are
    // written before the reads below.
    std::ofstream(Folder() / "big.txt", std::ios::binary) << std::string(1000, 'x');
    // The limit itself is still allowed: 1000 bytes are refused at 999 and read at 1000.
    EXPECT_TRUE(ReadWholeFile((Folder() / "big.txt").string(), 999).Error.has_value());
    EXPECT_EQ(ReadWholeFile((Folder() / "big.txt").string(), 1000).Bytes.size(), 1000u);
    EXPECT_TRUE(ReadWholeFile(Folder().string(), 1000).Error.has_value()) << "a folder is no file";
}

TEST(SplitLines, EveryKindOfLineEnd)
{
    using Lines = std::vector<std::string>;
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
    // A line end closes its line and does not open an empty one after it.
    EXPECT_EQ(SplitLines("a\r\n"), Lines{"a"});
    EXPECT_EQ(SplitLines("\r\n\r\n"), (Lines{"", ""}));
    // Only CR followed by LF is a single line end; the other way round they are two, giving two
    // empty lines.
    EXPECT_EQ(SplitLines("\n\r"), (Lines{"", ""}));
    EXPECT_EQ(SplitLines(""), Lines{});
    EXPECT_EQ(SplitLines("no end"), Lines{"no end"});
}

} // namespace
} // namespace tamsel
