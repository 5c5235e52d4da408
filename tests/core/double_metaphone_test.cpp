/*
 * Checks the two steps that turn a name into a sound key. FoldForSound reduces Windows-1252 text
 * to capital letters with single blanks between words, and DoubleMetaphone gives a primary and an
 * alternate key for a word. Tables hold the expected keys and foldings, and separate tests cover
 * the key length and texts that give no key. The last test joins the two steps: a name with
 * accents or a number must get the same keys as its plain spelling.
 */
#include "core/double_metaphone.h"
#include "core/sound_folding.h"

#include "table_case.h"

#include <gtest/gtest.h>

#include <string>

namespace tamsel {
namespace {

using test::PrintTo;

// The word is both the input and the label of the case, and GoogleTest wants labels that are
// unique and made of letters, digits and underscores. A word with a hyphen or a second row for the
// same word would not fit this table.
struct KeyCase {
    const char* what; // the word, which names its case
    const char* primary;
    const char* alternate; // as the primary when the word has one reading
};

class PublishedKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(PublishedKeys, MatchTheAlgorithmsExamples)
{
    const KeyCase& c = GetParam();
    // No length is passed, so the default cut applies: cambrillo gives KMPR here but KMPRL when 10
    // characters are allowed. The parentheses around the braces keep the macro from splitting its
    // argument at the comma.
    EXPECT_EQ(DoubleMetaphone(c.what), (MetaphoneKeys{c.primary, c.alternate}));
}

// The examples published with the algorithm and its common ports, keys cut
// at 4 characters; each shows one rule.
INSTANTIATE_TEST_SUITE_P(DoubleMetaphone, PublishedKeys,
                         testing::Values(KeyCase{"Smith", "SM0", "XMT"},         // SM at the start, TH as 0 or T
                                         KeyCase{"Schmidt", "XMT", "SMT"},       // SCH before a consonant
                                         KeyCase{"maurice", "MRS", "MRS"},       // CE soft
                                         KeyCase{"aubrey", "APR", "APR"},        // initial vowel as A
                                         KeyCase{"cambrillo", "KMPR", "KMPR"},   // Spanish -illo
                                         KeyCase{"heidi", "HT", "HT"},           // H before a vowel
                                         KeyCase{"katherine", "K0RN", "KTRN"},   // TH
                                         KeyCase{"catherine", "K0RN", "KTRN"},   // C hard
                                         KeyCase{"richard", "RXRT", "RKRT"},     // CH as X or K
                                         KeyCase{"bob", "PP", "PP"},             // B as P
                                         KeyCase{"eric", "ARK", "ARK"},          // final C hard
                                         KeyCase{"geoff", "JF", "KF"},           // G before E
                                         KeyCase{"Through", "0R", "TR"},         // silent GH (Parker's rule)
                                         KeyCase{"Schwein", "XN", "XFN"},        // W after SCH
                                         KeyCase{"dave", "TF", "TF"},            // V as F
                                         KeyCase{"ray", "R", "R"},               // Y as a vowel
                                         KeyCase{"steven", "STFN", "STFN"},      //
                                         KeyCase{"bryce", "PRS", "PRS"},         //
                                         KeyCase{"randy", "RNT", "RNT"},         //
                                         KeyCase{"bryan", "PRN", "PRN"},         //
                                         KeyCase{"brian", "PRN", "PRN"},         //
                                         KeyCase{"otto", "AT", "AT"},            // TT once
                                         KeyCase{"auto", "AT", "AT"},            //
                                         KeyCase{"Xavier", "SF", "SFR"},         // initial X as S, French -ier
                                         KeyCase{"Michael", "MKL", "MXL"},       // CHAE
                                         KeyCase{"Thumbail", "0MPL", "TMPL"},    // MB
                                         KeyCase{"Jose", "HS", "HS"},            // Spanish J
                                         KeyCase{"Caesar", "SSR", "SSR"},        // special case
                                         KeyCase{"Knight", "NT", "NT"},          // silent K and GH
                                         KeyCase{"Jankelowicz", "JNKL", "ANKL"}, // initial J as J or Y
                                         KeyCase{"gallegos", "KLKS", "KKS"},     // Spanish LL
                                         KeyCase{"tagliaro", "TKLR", "TLR"},     // Italian GLI
                                         KeyCase{"Zhao", "J", "J"},              // Pinyin ZH
                                         KeyCase{"Jeffrey", "JFR", "AFR"},       //
                                         KeyCase{"Geoffrey", "JFR", "KFR"}),     //
                         test::CaseName{});

TEST(DoubleMetaphone, CutsKeysAtTheLengthAsked)
{
    // The keys are cut one by one and may differ in length. With room for 10 the primary has five
    // characters and the alternate four; cut at 4 both read KMPR, so the table above cannot show
    // the difference.
    EXPECT_EQ(DoubleMetaphone("cambrillo", 10), (MetaphoneKeys{"KMPRL", "KMPR"}));
    // The full key KRSTFR has six characters: a limit of 4 keeps KRST, and a limit of 10 adds no
    // padding.
    EXPECT_EQ(DoubleMetaphone("Christopher", 4), (MetaphoneKeys{"KRST", "KRST"}));
    EXPECT_EQ(DoubleMetaphone("Christopher", 10), (MetaphoneKeys{"KRSTFR", "KRSTFR"}));
    // A length of 0 means empty keys, not keys without a limit.
    EXPECT_EQ(DoubleMetaphone("Christopher", 0), (MetaphoneKeys{"", ""}));
}

TEST(DoubleMetaphone, GivesNoKeyToATextWithoutLetters)
{
    EXPECT_EQ(DoubleMetaphone(""), (MetaphoneKeys{"", ""}));
    // Digits, brackets, blanks and hyphens leave nothing to make a key from, so the result is a
    // pair of empty keys and not an error.
    EXPECT_EQ(DoubleMetaphone("[12] -"), (MetaphoneKeys{"", ""}));
    // An h is a letter, but with no vowel after it there is no sound to put in the key. Callers
    // must therefore expect empty keys even for a text that has letters.
    EXPECT_EQ(DoubleMetaphone("h"), (MetaphoneKeys{"", ""}));
}

// The label stands apart from the text here, because the texts hold blanks, signs and bytes that
// GoogleTest does not take in a test name.
struct FoldCase {
    const char* what;
    std::string text;
    std::string folded;
};

class SoundFolding : public testing::TestWithParam<FoldCase> {};

TEST_P(SoundFolding, KeepsTheLettersAndWordGapsOnly)
{
    EXPECT_EQ(FoldForSound(GetParam().text), GetParam().folded);
}

// Some plain letters are written as hex escapes, such as \x65 for e, because a hex escape swallows
// the hex digits that follow it; splitting the literal, as in the caron row, serves the same end.
// Hyphens and runs of blanks become one blank and blanks at the ends go. Digits, brackets and
// apostrophes vanish without leaving a gap, so Je(ff)3rey is one word.
INSTANTIATE_TEST_SUITE_P(Windows1252, SoundFolding,
                         testing::Values(FoldCase{"letter_case", "jEfFrey", "JEFFREY"},
                                         FoldCase{"accents", "\xC9lo\xEFse Ren\xE9\x65", "ELOISE RENEE"},
                                         FoldCase{"sharp_s", "Stra\xDF\x65", "STRASSE"},
                                         FoldCase{"slashed_o", "S\xF8ren \xD8ystein", "SOREN OYSTEIN"},
                                         FoldCase{"ligatures", "\xC6lfric \x8C\x64ile", "AELFRIC OEDILE"},
                                         FoldCase{"thorn_and_eth", "\xDE\xF3rr \xD0\x61n", "THORR DAN"},
                                         FoldCase{"cedilla_as_s", "Fran\xE7ois", "FRANSOIS"},
                                         FoldCase{"caron_and_diaeresis",
                                                  "\x8A\x61\x9E"
                                                  "a \x9F\x76\x65s",
                                                  "SAZA YVES"},
                                         FoldCase{"homonym_number", "Anna [12]", "ANNA"},
                                         FoldCase{"hyphen_and_blanks", " Zain-ul--Aabideen  ", "ZAIN UL AABIDEEN"},
                                         FoldCase{"digits_and_brackets_inside", "Je(ff)3rey", "JEFFREY"},
                                         FoldCase{"signs_and_controls", "\x80\xA9\xD7\xF7\t\x01?!", ""},
                                         FoldCase{"apostrophe", "O'Neil", "ONEIL"}),
                         test::CaseName{});

TEST(DoubleMetaphone, ReadsFoldedLetters)
{
    // Both sides are computed, so these checks test the folding inside DoubleMetaphone without
    // fixing a key. The cedilla is the telling case: the letter must be read as S, whereas a plain
    // C before O would be hard.
    EXPECT_EQ(DoubleMetaphone("Fran\xE7ois"), DoubleMetaphone("fransois"));
    EXPECT_EQ(DoubleMetaphone("J\xD8RGEN"), DoubleMetaphone("Jorgen"));
    EXPECT_EQ(DoubleMetaphone("Anna [2]"), DoubleMetaphone("ANNA"));
}

} // namespace
} // namespace tamsel
