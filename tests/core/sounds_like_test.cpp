#include "core/homonym_number.h"
#include "core/name_data.h"
#include "core/name_tables.h"
#include "core/search.h"
#include "core/sound_keys.h"
#include "core/sound_skeleton.h"
#include "core/sounds_like.h"
#include "reference_filter.h"
#include "reference_popularity.h"
#include "sound_family_figures.h"
#include "table_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

namespace tamsel {
namespace {

using test::PrintTo;

using Names = std::vector<std::string_view>;

Names SoundsLike(std::string_view text, const SearchOptions& options = {})
{
    return Search(text, SearchMethod::SoundsLike, options);
}

Names FirstOf(const Names& names, std::size_t count)
{
    return Names(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(std::min(count, names.size())));
}

bool Holds(const Names& names, std::string_view name)
{
    return std::ranges::find(names, name) != names.end();
}

// Where the first entry of a spelling stands; the list's size when it is not there.
std::size_t PositionOf(const Names& names, std::string_view spelling)
{
    const auto found =
        std::ranges::find_if(names, [&](std::string_view name) { return SpellingOfEntryName(name) == spelling; });
    return static_cast<std::size_t>(found - names.begin());
}

// "Anna [12]" is homonym 12; "Aaron", without a number, comes before "Aaron [1]".
int HomonymNumber(std::string_view name)
{
    const std::string_view spelling = SpellingOfEntryName(name);
    return spelling.size() == name.size() ? 0 : std::stoi(std::string(name.substr(spelling.size() + 2)));
}

using test::CaseName;
using test::PrintTo;

// Spellings heard alike however far apart they are written: the phonetic
// key hears some, the sound skeleton the Irish, Slavic and other readings.
struct HeardAlikeCase {
    const char* what;
    std::string text;
    std::string other;
};

class SoundsLikeHearing : public testing::TestWithParam<HeardAlikeCase> {};

TEST_P(SoundsLikeHearing, ListsTheOtherSpelling)
{
    const Names found = SoundsLike(GetParam().text);
    EXPECT_LT(PositionOf(found, GetParam().other), found.size());
}

INSTANTIATE_TEST_SUITE_P(SameKey, SoundsLikeHearing,
                         testing::Values(HeardAlikeCase{"caitlin_katelynn", "Caitlin", "Katelynn"},
                                         HeardAlikeCase{"katelynn_caitlin", "Katelynn", "Caitlin"},
                                         HeardAlikeCase{"erin_aaron", "Erin", "Aaron"},
                                         HeardAlikeCase{"aaron_erin", "Aaron", "Erin"},
                                         HeardAlikeCase{"isobel_izabella", "Isobel", "Izabella"},
                                         HeardAlikeCase{"izabella_isobel", "Izabella", "Isobel"}),
                         CaseName{});

INSTANTIATE_TEST_SUITE_P(Skeleton, SoundsLikeHearing,
                         testing::Values(HeardAlikeCase{"irish_se_sean_shaun", "Sean", "Shaun"},
                                         HeardAlikeCase{"irish_se_shawn_sean", "Shawn", "Sean"},
                                         HeardAlikeCase{"irish_bh_siobhan_chevonne", "Siobhan", "Chevonne"},
                                         HeardAlikeCase{"irish_ci_ciara_kiara", "Ciara", "Kiara"},
                                         HeardAlikeCase{"irish_mh_caoimhe_keeva", "Caoimhe", "Keeva"},
                                         HeardAlikeCase{"gliding_i_alicia_alisha", "Alicia", "Alisha"},
                                         HeardAlikeCase{"gliding_i_kasia_kasha", "Kasia", "Kasha"},
                                         HeardAlikeCase{"sch_natascha_natacha", "Natascha", "Natacha"},
                                         HeardAlikeCase{"silent_h_helena_elena", "Helena", "Elena"},
                                         HeardAlikeCase{"gliding_j_katja_katya", "Katja", "Katya"},
                                         HeardAlikeCase{"b_for_v_gabriel_gavriel", "Gabriel", "Gavriel"},
                                         HeardAlikeCase{"irish_slender_s_aisling_ashling", "Aisling", "Ashling"},
                                         HeardAlikeCase{"closing_ing_aisling_aislinn", "Aisling", "Aislinn"},
                                         HeardAlikeCase{"italian_chi_chiara_ciara", "Chiara", "Ciara"},
                                         HeardAlikeCase{"initial_ks_ksenia_zenia", "Ksenia", "Zenia"}),
                         CaseName{});

// The alternate reading of the skeleton: the unwritten breath of CH, KH and
// the Spanish J, X and G, the Greek G before I, the Arabic TH as S, the
// Italian C as "ch", an R or a D that English leaves unsaid.
INSTANTIATE_TEST_SUITE_P(AlternateSkeleton, SoundsLikeHearing,
                         testing::Values(HeardAlikeCase{"hebrew_ch_chaim_haim", "Chaim", "Haim"},
                                         HeardAlikeCase{"hebrew_ch_haim_chayim", "Haim", "Chayim"},
                                         HeardAlikeCase{"greek_ch_christos_hristos", "Christos", "Hristos"},
                                         HeardAlikeCase{"greek_ch_hristos_christos", "Hristos", "Christos"},
                                         HeardAlikeCase{"slavic_kh_mikhail_mihail", "Mikhail", "Mihail"},
                                         HeardAlikeCase{"spanish_x_javier_xavier", "Javier", "Xavier"},
                                         HeardAlikeCase{"spanish_x_ximena_jimena", "Ximena", "Jimena"},
                                         HeardAlikeCase{"spanish_g_gimena_ximena", "Gimena", "Ximena"},
                                         HeardAlikeCase{"greek_g_panagiotis_panayiotis", "Panagiotis", "Panayiotis"},
                                         HeardAlikeCase{"arabic_th_othman_osman", "Othman", "Osman"},
                                         HeardAlikeCase{"italian_c_francesca_francheska", "Francesca", "Francheska"},
                                         HeardAlikeCase{"unsaid_r_deirdre_deidre", "Deirdre", "Deidre"},
                                         HeardAlikeCase{"unsaid_r_deidre_deirdre", "Deidre", "Deirdre"},
                                         HeardAlikeCase{"unsaid_d_hendrik_henrik", "Hendrik", "Henrik"},
                                         HeardAlikeCase{"unsaid_d_henrik_hendrik", "Henrik", "Hendrik"},
                                         HeardAlikeCase{"closing_nd_edmond_edmon", "Edmond", "Edmon"}),
                         CaseName{});

bool SharesAKey(const MetaphoneKeys& a, const MetaphoneKeys& b)
{
    return a.Primary == b.Primary || a.Alternate == b.Primary || a.Primary == b.Alternate || a.Alternate == b.Alternate;
}

// Every name that shares a phonetic reading or the skeleton with the text
// is listed, however far its spelling.
TEST(SoundsLike, ListsEveryNameThatSharesASoundKey)
{
    for (std::string_view text : {"caitlin", "erin", "sean", "jon", "chaim", "javier"}) {
        const MetaphoneKeys keys = SoundKeysOf(text);
        const MetaphoneKeys skeletons{SoundSkeletonOf(text), SoundSkeletonOf(text, SkeletonReading::Alternate)};
        const Names found = SoundsLike(text);
        for (const NameEntry& entry : AllEntries()) {
            const MetaphoneKeys its = SoundKeysOf(entry.Name);
            const MetaphoneKeys itsSkeletons{SoundSkeletonOf(entry.Name),
                                             SoundSkeletonOf(entry.Name, SkeletonReading::Alternate)};
            if (SharesAKey(its, keys) || SharesAKey(itsSkeletons, skeletons)) {
                EXPECT_TRUE(Holds(found, entry.Name)) << text << ": " << entry.Name;
            }
        }
    }
}

// The same sound first, the nearest spelling first: a spelling that only
// leaves out a silent H or reads the Irish SE as SH stands before one
// heard otherwise.
struct NearerCase {
    const char* what;
    std::string text;
    std::string nearer;
    std::string farther;
};

class SoundsLikeOrder : public testing::TestWithParam<NearerCase> {};

TEST_P(SoundsLikeOrder, PutsTheNearerSpellingFirst)
{
    const Names found = SoundsLike(GetParam().text);
    EXPECT_LT(PositionOf(found, GetParam().nearer), PositionOf(found, GetParam().farther));
}

INSTANTIATE_TEST_SUITE_P(Spellings, SoundsLikeOrder,
                         testing::Values(NearerCase{"silent_h", "Jon", "John", "Jan"},
                                         NearerCase{"irish_se", "Sean", "Shaun", "Swan"},
                                         NearerCase{"irish_se_aw", "Sean", "Shawn", "Sueann"},
                                         NearerCase{"final_e", "Zoey", "Zoe", "Zai"},
                                         // Of spellings as near, the one more children were given.
                                         NearerCase{"more_common", "Bryan", "Brian", "Bryann"},
                                         // A closing vowel is heard in full.
                                         NearerCase{"closing_vowel", "Keira", "Kierra", "Keri"}),
                         CaseName{});

// A name's entries stand together, in number order, at the place of its
// nearest entry.
class SoundsLikeHomonyms : public testing::TestWithParam<std::string> {};

TEST_P(SoundsLikeHomonyms, StandTogetherInNumberOrder)
{
    const Names found = SoundsLike(GetParam());
    std::vector<std::string_view> spellingsDone;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const std::string_view spelling = SpellingOfEntryName(found[i]);
        if (i > 0 && SpellingOfEntryName(found[i - 1]) == spelling) {
            EXPECT_LT(HomonymNumber(found[i - 1]), HomonymNumber(found[i])) << found[i - 1] << " before " << found[i];
            continue;
        }
        EXPECT_FALSE(Holds(spellingsDone, spelling)) << found[i] << " apart from its homonyms";
        spellingsDone.push_back(spelling);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, SoundsLikeHomonyms, testing::Values("Isobel", "Bryan", "anna", "jeffrey", "Erin"));

// The line beside a meaning: other names only, each once, nearest first.
TEST(NearestOtherSpellings, NamesOtherSpellingsOnceEach)
{
    const std::vector<std::uint32_t> spellings = NearestOtherSpellings("Jeffrey [2]", 5);
    ASSERT_EQ(spellings.size(), 5u);
    std::vector<std::string_view> names;
    for (std::uint32_t n : spellings)
        names.push_back(SpellingOfEntryName(AllEntries()[n].Name));
    EXPECT_FALSE(Holds(names, "Jeffrey"));
    EXPECT_TRUE(Holds(names, "Jeffery"));
    std::ranges::sort(names);
    EXPECT_EQ(std::ranges::adjacent_find(names), names.end());
}

TEST(SoundsLike, FindsTheOtherSpellingsOfJeffreyFirst)
{
    const Names first = FirstOf(SoundsLike("jeffrey"), 15);
    EXPECT_EQ(first.front(), "Jeffrey [1]");
    EXPECT_TRUE(Holds(first, "Geoffrey [1]"));
    EXPECT_TRUE(Holds(first, "Jeffery [1]"));
}

TEST(SoundsLike, PutsTheSpellingTypedFirstAndItsHomonymsTogether)
{
    const Names found = SoundsLike("geoffrey");
    ASSERT_GE(found.size(), 3u);
    EXPECT_EQ(FirstOf(found, 3), (Names{"Geoffrey [1]", "Geoffrey [2]", "Geoffrey [3]"}));
}

// "Theresa" reads as 0RS or TRS, "Teresa" as TRS only.
TEST(SoundsLike, FindsNamesThroughTheirAlternateReading)
{
    EXPECT_TRUE(Holds(FirstOf(SoundsLike("teresa"), 20), "Theresa [1]"));
    EXPECT_TRUE(Holds(FirstOf(SoundsLike("theresa"), 20), "Teresa [1]"));
}

// "Brian" means "High, noble" or "Strength"; "Bryan [1]" means "Noble",
// "Bryan [2]" "Strong".
TEST(SoundsLike, PutsNamesOfTheSameMeaningFirst)
{
    const Names found = SoundsLike("brian");
    const auto at = [&](std::string_view name) { return std::ranges::find(found, name) - found.begin(); };
    EXPECT_LT(at("Bryan [1]"), at("Bryan [2]"));
}

TEST(SoundsLike, OrdersByTheLettersToChange)
{
    const Names found = SoundsLike("kristen");
    const auto at = [&](std::string_view name) { return std::ranges::find(found, name) - found.begin(); };
    EXPECT_LT(at("Kristen [2]"), at("Kristin [1]")); // the same spelling, then one letter changed
    EXPECT_LT(at("Kristin [1]"), at("Christen"));    // then two
}

struct SameListCase {
    const char* what;
    std::string text;
    std::string sameAs;
};

class SoundsLikeText : public testing::TestWithParam<SameListCase> {};

TEST_P(SoundsLikeText, ReadsOnlyTheFoldedLetters)
{
    EXPECT_EQ(SoundsLike(GetParam().text), SoundsLike(GetParam().sameAs));
}

INSTANTIATE_TEST_SUITE_P(Folding, SoundsLikeText,
                         testing::Values(SameListCase{"letter_case", "JEFFREY", "jeffrey"},
                                         SameListCase{"homonym_number", "Jeffrey [3]", "jeffrey"},
                                         SameListCase{"digits_and_brackets", "(je1ff2rey)", "jeffrey"},
                                         SameListCase{"accents", "J\xE9\x66\x66r\xEBy", "jeffrey"},
                                         SameListCase{"sharp_s", "Ro\xDF", "ross"},
                                         SameListCase{"slashed_o", "\xD8scar", "oscar"},
                                         SameListCase{"two_letters_and_a_number", "Jo [2]", "jo"}),
                         test::CaseName{});

struct NothingCase {
    const char* what;
    std::string text;
};

class SoundsLikeNothing : public testing::TestWithParam<NothingCase> {};

TEST_P(SoundsLikeNothing, FindsNoName)
{
    EXPECT_EQ(SoundsLike(GetParam().text), Names{});
}

INSTANTIATE_TEST_SUITE_P(TooLittle, SoundsLikeNothing,
                         testing::Values(NothingCase{"empty", ""}, NothingCase{"one_letter", "j"},
                                         NothingCase{"one_letter_and_signs", " [j]. "},
                                         NothingCase{"digits_only", "12345"},
                                         NothingCase{"no_letter_of_the_code_page", "\x80\xA9\xD7"},
                                         NothingCase{"silent_letters", "hh"},
                                         NothingCase{"a_sound_no_name_has", "qxqxqxqxqxqx"}),
                         test::CaseName{});

// The alternate skeleton reading leaves Wojciech only "sh"; a name heard
// by a single sound that way keeps its primary skeleton instead.
TEST(SoundsLike, HearsNoNameByASingleAlternateSound)
{
    EXPECT_EQ(SoundSkeletonOf("Wojciech", SkeletonReading::Alternate), SoundSkeletonOf("Wojciech"));
    EXPECT_EQ(SoundsLike("Wojciech"), (Names{"Wojciech"}));
}

TEST(SoundsLike, SearchesTwoLetterNames)
{
    const Names found = SoundsLike("jo");
    EXPECT_EQ(FirstOf(found, 2), (Names{"Jo [1]", "Jo [2]"}));
    EXPECT_TRUE(Holds(found, "Gio"));
}

// The ranked list under a filter is the unfiltered list without the names the
// plain filter turns away, in the same order.
TEST(SoundsLike, AppliesTheGenderAndOriginFilter)
{
    SearchOptions options;
    options.GirlOn = false;
    options.CategoryOn.fill(false);
    options.CategoryOn[static_cast<std::size_t>(*FindCategoryByCaption("English Name"))] = true;
    options.CategoryOn[static_cast<std::size_t>(*FindCategoryByCaption("Hebrew Name"))] = true;
    const test::SearchFilter filter = test::BuildSearchFilter(options);
    for (std::string_view text : {"jeffrey", "ann", "mohammed", "kristen"}) {
        Names expected;
        for (std::string_view name : SoundsLike(text)) {
            if (test::MatchesFilter(filter.SearchTags, filter.SearchCategories, *FindEntryOfName(name)))
                expected.push_back(name);
        }
        EXPECT_EQ(SoundsLike(text, options), expected) << text;
    }
}

TEST(SoundsLike, ListsEverythingForTheCodeUnfiltered)
{
    SearchOptions nothing;
    nothing.BoyOn = nothing.GirlOn = nothing.BoyGirlOn = false;
    const Names all = SoundsLike(kListEverythingCode, nothing);
    EXPECT_EQ(all, Search(kListEverythingCode, SearchMethod::Exact, SearchOptions{}));
    EXPECT_EQ(all.size(), 44139u);
}

TEST(SoundsLike, NeverFindsANameTwice)
{
    for (std::string_view text : {"anna", "jeffrey", "ali", "mary jane"}) {
        Names found = SoundsLike(text);
        std::ranges::sort(found);
        EXPECT_EQ(std::ranges::adjacent_find(found), found.end()) << text;
    }
}

// Each spelling's commonness, which orders spellings heard alike, is twice
// the tens' logarithm of its U.S. births (both sexes, every year), read
// here straight from the asset.
TEST(SoundsLike, KnowsHowOftenEachSpellingWasGiven)
{
    const test::ReferencePopularity& reference = test::ReferencePopularity::Get();
    const std::span<const NameEntry> entries = AllEntries();
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const std::string_view spelling = WithoutHomonymNumber(entries[n].Name);
        long births = 0;
        for (char sex : {'F', 'M'}) {
            if (const test::ReferencePopularity::Record* record = reference.Find(spelling, sex))
                for (long count : record->births)
                    births += count;
        }
        const int expected = births < 1 ? 0 : static_cast<int>(std::floor(2 * std::log10(static_cast<double>(births))));
        ASSERT_EQ(data::kSpellingCommonness[n], expected) << entries[n].Name << ": " << births << " births";
    }
}

// The recall reached: the share of the other spellings of a family among
// the first results of each spelling. The aim is 97 %; the floor guards
// 95 % on families from every origin.
constexpr double kRecallFloor = 0.95;
// Where the first other spelling of a family stands, at the median.
constexpr std::size_t kMedianFirstOtherPosition = 3;

// The figures the closing note reports: printed on every run.
TEST(SoundsLikeFamilies, FindTheirSpellingsInShortLists)
{
    const std::vector<test::SoundFamily> families = test::ReadSoundFamilies(test::SoundFamiliesPath());
    ASSERT_GE(families.size(), 150u);
    for (const test::SoundFamily& family : families) {
        for (const std::string& spelling : family)
            EXPECT_TRUE(FindEntryOfName(spelling) || FindEntryOfName(spelling + " [1]"))
                << spelling << " is no name of the dictionary";
    }
    const test::SoundFamilyFigures figures = test::MeasureSoundFamilies(families);
    test::PrintSoundFamilyFigures(std::cout, figures);
    EXPECT_GE(figures.Recall(), kRecallFloor);
    EXPECT_LE(figures.MedianFirstOtherPosition(), kMedianFirstOtherPosition);
}

} // namespace
} // namespace tamsel
