/*
 * Checks how far apart two spellings are when measured by sound, and which phonetic keys names
 * get. The distance is counted in quarters of a letter, so that spellings heard alike cost little
 * and other letters cost a full 4. The first table fixes exact costs and a plain test then checks
 * that these costs rank whole names sensibly. The remaining tests turn to SoundKeysOf, whose keys
 * leave out a D or T between N and S.
 */
#include "core/sound_distance.h"
#include "core/sound_keys.h"

#include "table_case.h"

#include <gtest/gtest.h>

#include <string>

namespace tamsel {
namespace {

using test::PrintTo;

// One pair of spellings with its exact cost, written in capitals. A changed cost in the distance
// code shows up here as a failure of each case that relies on it.
struct DistanceCase {
    const char* what;
    std::string a;
    std::string b;
    // Four quarters make one whole letter: from nothing to "BRD" is three letters put in, 12.
    // Cheaper steps are 1 for C against K and 3 for one vowel against another, as in JANE and
    // JUNE. A closing vowel after a consonant costs more than a letter, 6 for ERIN and ERINA,
    // since it adds a syllable.
    std::size_t quarters;
};

class SoundSpellingDistanceOf : public testing::TestWithParam<DistanceCase> {};

TEST_P(SoundSpellingDistanceOf, CountsTheChangesInQuartersOfALetter)
{
    const DistanceCase& c = GetParam();
    EXPECT_EQ(SoundSpellingDistance(c.a, c.b), c.quarters);
    // The distance must not depend on which spelling was typed, so rules that put a letter in and
    // rules that leave one out have to cost the same. Each row therefore needs only one direction.
    EXPECT_EQ(SoundSpellingDistance(c.b, c.a), c.quarters) << "the other way round";
}

// Each case shows one change (or one pair of them) and what it costs.
INSTANTIATE_TEST_SUITE_P(
    Changes, SoundSpellingDistanceOf,
    testing::Values(
        DistanceCase{"same", "ANNA", "ANNA", 0}, DistanceCase{"empty", "", "", 0},
        DistanceCase{"c_for_k", "CARL", "KARL", 1}, DistanceCase{"ch_for_k", "CHRISTINA", "KRISTINA", 1},
        DistanceCase{"ck_for_ch", "ZACKARY", "ZACHARY", 1}, DistanceCase{"ph_for_f", "PHILIP", "FILIP", 1},
        DistanceCase{"th_for_t", "NATHALIE", "NATALIE", 1}, DistanceCase{"x_for_ks", "ALEXANDER", "ALEKSANDER", 1},
        DistanceCase{"y_for_i", "KRISTYN", "KRISTIN", 1}, DistanceCase{"doubled_letter", "PHILLIP", "PHILIP", 1},
        DistanceCase{"silent_e", "CAROLINE", "CAROLIN", 1}, DistanceCase{"ee_ending", "ASHLEY", "ASHLEIGH", 1},
        DistanceCase{"ee_ending_ie", "LUCY", "LUCIE", 1}, DistanceCase{"ay_for_ai", "JAYDEN", "JAIDEN", 1},
        DistanceCase{"a_for_ai", "JADEN", "JAIDEN", 2}, DistanceCase{"swapped", "KIRSTEN", "KRISTEN", 2},
        DistanceCase{"soft_g", "JO", "GIO", 1}, DistanceCase{"vowel_for_vowel", "JANE", "JUNE", 3},
        DistanceCase{"unstressed_vowel_for_vowel", "AIDAN", "AIDEN", 2},
        DistanceCase{"vowel_left_out", "MATHEW", "MATHW", 3}, DistanceCase{"s_for_z", "JASMIN", "JAZMIN", 3},
        DistanceCase{"ph_for_v", "STEPHEN", "STEVEN", 3}, DistanceCase{"other_letter", "MARK", "MARY", 4},
        DistanceCase{"letter_put_in", "ANA", "ANDA", 4}, DistanceCase{"one_empty", "", "BRD", 12},
        // Spellings of one vowel sound.
        DistanceCase{"ee_spellings", "AMEER", "AMIR", 2}, DistanceCase{"ay_spellings", "ELENA", "ELAYNA", 2},
        DistanceCase{"oo_spellings", "LOUISA", "LUISA", 2}, DistanceCase{"aw_spellings", "LAUREN", "LOREN", 2},
        DistanceCase{"vowels_before_r", "ERIN", "ARIN", 2},
        // Consonants heard alike where they stand.
        DistanceCase{"voiced_s", "ISAIAH", "IZAIAH", 1}, DistanceCase{"ci_for_sh", "ALICIA", "ALISHA", 2},
        DistanceCase{"breath", "CHAIM", "HAIM", 2}, DistanceCase{"spanish_x", "JAVIER", "XAVIER", 2},
        DistanceCase{"b_for_v", "GABRIEL", "GAVRIEL", 3}, DistanceCase{"unsaid_h", "HELENA", "ELENA", 2},
        DistanceCase{"h_said_inside", "JOANNA", "JOHANNA", 3},
        // A vowel closing a word after a consonant is a syllable of its own.
        DistanceCase{"closing_syllable", "ERIN", "ERINA", 6},
        // Where a spelling only stands for another in its place.
        DistanceCase{"ee_ending_not_inside", "LEYLA", "LEELA", 3},
        DistanceCase{"soft_g_not_before_a_consonant", "JR", "GIR", 6},
        DistanceCase{"e_after_a_vowel_not_silent", "ZOE", "ZO", 3},
        DistanceCase{"word_ends_inside_a_text", "MARY ANN", "MARIE ANN", 1},
        DistanceCase{"slavic_j_for_y", "JELENA", "YELENA", 2}, DistanceCase{"slavic_j_for_i", "ANDREJ", "ANDREI", 2},
        DistanceCase{"j_for_i_only_after_a_vowel", "JAN", "IAN", 4},
        DistanceCase{"s_for_z_beginning_a_name", "SARA", "ZARA", 4},
        DistanceCase{"closing_vowel_heard", "KEIRA", "KEIRI", 3}),
    test::CaseName{});

// Spellings heard alike come before spellings that only look alike.
TEST(SoundSpellingDistance, PutsSpellingsOfOneSoundBeforeOtherNames)
{
    // Compares two distances with each other and not with fixed numbers, so the single costs may
    // be tuned as long as the order holds: CATHERINE stays nearer to KATHRYN than to CATRINA.
    EXPECT_LT(SoundSpellingDistance("CATHERINE", "KATHRYN"), SoundSpellingDistance("CATHERINE", "CATRINA"));
    EXPECT_LT(SoundSpellingDistance("JEFFREY", "GEOFFREY"), SoundSpellingDistance("JEFFREY", "JEFFORD"));
}

// Two spellings expected to get the same primary key. Unlike the distance rows they are in mixed
// case.
struct SharedKeyCase {
    const char* what;
    std::string a;
    std::string b;
};

class SoundKeysShared : public testing::TestWithParam<SharedKeyCase> {};

TEST_P(SoundKeysShared, AreThoseOfTheSameSound)
{
    const MetaphoneKeys a = SoundKeysOf(GetParam().a);
    const MetaphoneKeys b = SoundKeysOf(GetParam().b);
    // Only the primary keys have to agree; the alternate ones are not looked at. In
    // "Handsandstands" all three Ds between N and S must go, while the T after an S is no such
    // case and stands in both spellings.
    EXPECT_EQ(a.Primary, b.Primary) << a.Primary << " " << b.Primary;
}

// A D or T written between N and S is not heard.
INSTANTIATE_TEST_SUITE_P(SilentT, SoundKeysShared,
                         testing::Values(SharedKeyCase{"d_between_n_and_s", "Lindsey", "Linsey"},
                                         SharedKeyCase{"t_between_n_and_s", "prints", "prince"},
                                         SharedKeyCase{"more_than_once", "Handsandstands", "Hansanstans"}),
                         test::CaseName{});

TEST(SoundKeys, KeepTheirLengthAndTheOtherTs)
{
    // The D between N and S leaves no letter in the key: L, N and S are all that remain.
    EXPECT_EQ(SoundKeysOf("Lindsey").Primary, "LNS");
    EXPECT_EQ(SoundKeysOf("Santos").Primary, "SNTS"); // a vowel between T and S
    // A long name fills the key to its full length and no further.
    EXPECT_EQ(SoundKeysOf("Christopher").Primary.size(), kSoundKeyLength);
    // The silent D takes up no place in the key, so S, R and N follow directly after the N. The W
    // at the start is read as A.
    EXPECT_EQ(SoundKeysOf("Windsorianna").Primary, "ANSRN");
}

} // namespace
} // namespace tamsel
