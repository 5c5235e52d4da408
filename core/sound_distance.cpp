#include "core/sound_distance.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tamsel {
namespace {

constexpr std::size_t kQuarter = 1;
constexpr std::size_t kHalf = 2;
constexpr std::size_t kSameSoundLetter = 3;
constexpr std::size_t kLetter = kSoundDistanceLetter;
// A syllable put in or left out is heard more than a letter changed.
constexpr std::size_t kSyllable = kLetter + kHalf;

// Where in a word a group's spellings stand for one another.
enum class Place { Anywhere, BeforeVowel, AfterVowel, BetweenVowels, AtWordEnd, WordStartBeforeVowel };

// Spellings of one sound, any for any (both ways), where both stand at the
// group's place.
struct SoundSpellings {
    std::array<std::string_view, 7> Spellings; // the first ones; the rest empty
    std::size_t Cost;
    Place Where = Place::Anywhere;
};

constexpr SoundSpellings kSoundSpellings[] = {
    {{"C", "K", "CK", "CH", "Q"}, kQuarter},
    {{"F", "PH"}, kQuarter},
    {{"T", "TH"}, kQuarter},
    {{"X", "KS", "CS", "CKS"}, kQuarter},
    {{"I", "Y"}, kQuarter},
    {{"AI", "AY"}, kQuarter},
    {{"AU", "AW"}, kQuarter},
    {{"A", "AI", "AY"}, kHalf},
    // Spellings of one vowel sound: "ee", "ay", "oo", "aw".
    {{"EE", "EA", "IE", "EI", "I", "Y"}, kHalf},
    {{"AI", "AY", "AE", "EI", "EY", "E"}, kHalf},
    {{"OO", "OU", "U"}, kHalf},
    {{"AU", "AW", "O"}, kHalf},
    {{"V", "PH"}, kSameSoundLetter},
    // A soft G written before a vowel (Gio, Giovanni, Geoffrey).
    {{"J", "GI", "GE"}, kQuarter, Place::BeforeVowel},
    // The Irish S before E or I is "sh" (Sean Shaun, Siobhan Shivaun).
    {{"SH", "SE", "SI"}, kQuarter, Place::WordStartBeforeVowel},
    // An S between vowels is voiced (Isaiah Izaiah, Isabel Izabel).
    {{"S", "Z"}, kQuarter, Place::BetweenVowels},
    // An S or C before I and a vowel is "sh" (Alicia Alisha, Kasia Kasha).
    {{"SH", "SI", "CI"}, kHalf, Place::BeforeVowel},
    // The vowels before R and a vowel that English says alike (Erin Aaron,
    // Carol Caryl, Marilyn Merilyn).
    {{"AR", "ER", "AIR", "AER", "AAR", "YR"}, kHalf, Place::BeforeVowel},
    // The breath of Hebrew, Greek and Slavic spellings (Chaim Haim, Mikhail
    // Mihail), and the Spanish J and X (Javier Xavier).
    {{"KH", "CH", "H"}, kHalf},
    {{"J", "X", "H"}, kHalf, Place::WordStartBeforeVowel},
    // The J of German, Nordic and Slavic spellings is the English Y
    // (Jelena Yelena, Maja Maya), after a vowel also written I (Lejla
    // Leila, Andrej Andrei).
    {{"J", "Y"}, kHalf},
    {{"J", "I"}, kHalf, Place::AfterVowel},
    // The closing "ee" of Ashley, Ashlee, Ashleigh, Ashli.
    {{"Y", "I", "IE", "EY", "EE", "EA", "EIGH"}, kQuarter, Place::AtWordEnd},
};

// A path through the table moves down by at most this many rows at once.
constexpr std::size_t kLongestSpelling = 4;

constexpr bool IsVowel(char c)
{
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y';
}

bool IsWordEnd(std::string_view text, std::size_t end)
{
    return end == text.size() || text[end] == ' ';
}

bool IsWordStart(std::string_view text, std::size_t start)
{
    return start == 0 || text[start - 1] == ' ';
}

// Whether a spelling of `length` letters that ends before letter `end`
// stands at `place`.
bool StandsAt(std::string_view text, std::size_t end, std::size_t length, Place place)
{
    switch (place) {
    case Place::BeforeVowel:
        return end < text.size() && IsVowel(text[end]);
    case Place::AfterVowel:
        return end > length && IsVowel(text[end - length - 1]);
    case Place::BetweenVowels:
        return end > length && IsVowel(text[end - length - 1]) && end < text.size() && IsVowel(text[end]);
    case Place::WordStartBeforeVowel:
        return end >= length && IsWordStart(text, end - length) && end < text.size() && IsVowel(text[end]);
    case Place::AtWordEnd:
        return IsWordEnd(text, end);
    case Place::Anywhere:
        break;
    }
    return true;
}

constexpr bool IsPair(char a, char b, char x, char y)
{
    return (a == x && b == y) || (a == y && b == x);
}

constexpr std::size_t ReplaceCost(char a, char b)
{
    if (a == b)
        return 0;
    if ((IsVowel(a) && IsVowel(b)) || IsPair(a, b, 'K', 'Q') || IsPair(a, b, 'C', 'Q') || IsPair(a, b, 'C', 'S') ||
        IsPair(a, b, 'S', 'Z') || IsPair(a, b, 'X', 'Z') || IsPair(a, b, 'F', 'V') || IsPair(a, b, 'G', 'J') ||
        IsPair(a, b, 'B', 'V'))
        return kSameSoundLetter;
    return kLetter;
}

// ReplaceCost of the folded letters A-Z and the blank, looked up.
constexpr std::size_t kBlank = 26;
constexpr std::size_t IndexOf(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<std::size_t>(c - 'A') : kBlank;
}
constexpr auto kReplaceCosts = [] {
    std::array<std::array<std::uint8_t, kBlank + 1>, kBlank + 1> costs{};
    for (std::size_t a = 0; a <= kBlank; ++a) {
        for (std::size_t b = 0; b <= kBlank; ++b) {
            const char x = a == kBlank ? ' ' : static_cast<char>('A' + a);
            const char y = b == kBlank ? ' ' : static_cast<char>('A' + b);
            costs[a][b] = static_cast<std::uint8_t>(ReplaceCost(x, y));
        }
    }
    return costs;
}();

// An S and a Z that begin a word are heard apart (Sara Zara), where inside
// one the S is often voiced.
std::size_t ReplaceCostAt(std::string_view a, std::size_t i, std::string_view b, std::size_t j)
{
    if (IsPair(a[i], b[j], 'S', 'Z') && IsWordStart(a, i) && IsWordStart(b, j))
        return kLetter;
    return kReplaceCosts[IndexOf(a[i])][IndexOf(b[j])];
}

// An H that changes no sound: after a vowel and before none (John Jon,
// Sarah Sara), or after R, K, G, D or J (Rhonda, Khloe, Ghislaine).
bool IsSilentH(std::string_view text, std::size_t i)
{
    if (text[i] != 'H' || i == 0)
        return false;
    const char before = text[i - 1];
    const bool beforeVowel = i + 1 < text.size() && IsVowel(text[i + 1]);
    return (IsVowel(before) && !beforeVowel) || before == 'R' || before == 'K' || before == 'G' || before == 'D' ||
           before == 'J';
}

// An E left silent at a word's end after a consonant.
bool IsSilentE(std::string_view text, std::size_t i)
{
    return text[i] == 'E' && i > 0 && !IsVowel(text[i - 1]) && IsWordEnd(text, i + 1);
}

// Whether letter i is a vowel after its word's first vowels: mostly
// unstressed in a given name, where one vowel sounds much like another
// (Devin Devon, Dillon Dylan, Omar Omer).
bool IsUnstressedVowel(std::string_view text, std::size_t i)
{
    if (!IsVowel(text[i]) || IsSilentE(text, i))
        return false;
    // A name's closing vowel is heard in full, and often tells a girl's
    // name from a boy's (Keira Keri, Julia Julie).
    std::size_t end = i + 1;
    while (end < text.size() && IsVowel(text[end]))
        ++end;
    if (IsWordEnd(text, end))
        return false;
    bool consonantSeen = false;
    for (std::size_t k = i; k > 0 && text[k - 1] != ' '; --k) {
        if (!IsVowel(text[k - 1]))
            consonantSeen = true;
        else if (consonantSeen)
            return true;
    }
    return false;
}

// Putting in or leaving out letter i of `text`.
std::size_t InsertCost(std::string_view text, std::size_t i)
{
    const char c = text[i];
    if ((i > 0 && text[i - 1] == c) || (i + 1 < text.size() && text[i + 1] == c) || IsSilentH(text, i))
        return kQuarter;
    if (IsSilentE(text, i))
        return kQuarter; // Caroline, Carolyn
    if (IsVowel(c) && i > 0 && !IsVowel(text[i - 1]) && IsWordEnd(text, i + 1))
        return kSyllable; // Erin, Erina
    if (c == 'H' && IsWordStart(text, i) && i + 1 < text.size() && IsVowel(text[i + 1]))
        return kHalf; // many tongues leave it unsaid (Helena, Elena)
    return (IsVowel(c) || c == 'H' || c == 'W') ? kSameSoundLetter : kLetter;
}

// The spellings of kSoundSpellings by their last letter (A-Z), so that a
// text is read against only those that can end at each of its letters.
struct SpellingRef {
    std::uint8_t Group;
    std::uint8_t Which;
};
using SpellingsEndingIn = std::vector<SpellingRef>;

std::array<SpellingsEndingIn, kBlank> SpellingsByLastLetter()
{
    std::array<SpellingsEndingIn, kBlank> byLetter{};
    for (std::size_t g = 0; g < std::size(kSoundSpellings); ++g) {
        for (std::size_t w = 0; w < kSoundSpellings[g].Spellings.size(); ++w) {
            const std::string_view spelling = kSoundSpellings[g].Spellings[w];
            if (!spelling.empty())
                byLetter[IndexOf(spelling.back())].push_back(
                    {static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(w)});
        }
    }
    return byLetter;
}

const SpellingsEndingIn& SpellingsEndingInLetter(char letter)
{
    static const std::array<SpellingsEndingIn, kBlank> byLetter = SpellingsByLastLetter();
    return byLetter[IndexOf(letter)];
}

bool EndsWith(std::string_view text, std::size_t end, std::string_view part)
{
    return end >= part.size() && text.substr(end - part.size(), part.size()) == part;
}

} // namespace

void SoundDistanceMeter::Letters::Read(std::string_view text)
{
    Text = text;
    InsertCost.clear();
    Spellings.clear();
    FirstEnding.clear();
    Unstressed.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        InsertCost.push_back(static_cast<std::uint8_t>(tamsel::InsertCost(text, i)));
        Unstressed.push_back(IsUnstressedVowel(text, i) ? 1 : 0);
    }
    for (std::size_t end = 0; end <= text.size(); ++end) {
        FirstEnding.push_back(static_cast<std::uint32_t>(Spellings.size()));
        if (end == 0 || IndexOf(text[end - 1]) == kBlank)
            continue;
        for (const auto [g, w] : SpellingsEndingInLetter(text[end - 1])) {
            const SoundSpellings& group = kSoundSpellings[g];
            const std::string_view spelling = group.Spellings[w];
            if (EndsWith(text, end, spelling) && StandsAt(text, end, spelling.size(), group.Where))
                Spellings.push_back({g, w, static_cast<std::uint8_t>(spelling.size())});
        }
    }
    FirstEnding.push_back(static_cast<std::uint32_t>(Spellings.size()));
}

SoundDistanceMeter::SoundDistanceMeter(std::string_view text)
{
    text_.Read(text);
}

std::size_t SoundDistanceMeter::DistanceTo(std::string_view name, std::size_t limit)
{
    name_.Read(name);
    width_ = name.size() + 1;
    cells_.resize((text_.Text.size() + 1) * width_);
    std::size_t recentRowsBest = SIZE_MAX; // over the last kLongestSpelling rows
    std::array<std::size_t, kLongestSpelling> rowBest{};
    for (std::size_t i = 0; i <= text_.Text.size(); ++i) {
        std::size_t best = SIZE_MAX;
        for (std::size_t j = 0; j <= name.size(); ++j)
            best = std::min(best, At(i, j) = Cell(i, j));
        // Every way to the end passes one of the last rows: when all of them
        // are too far, so is the name.
        rowBest[i % kLongestSpelling] = best;
        recentRowsBest = *std::ranges::min_element(rowBest);
        if (i + 1 >= kLongestSpelling && recentRowsBest > limit)
            return recentRowsBest;
    }
    return At(text_.Text.size(), name.size());
}

std::size_t SoundDistanceMeter::Cell(std::size_t i, std::size_t j)
{
    if (i == 0 && j == 0)
        return 0;
    std::size_t best = SIZE_MAX;
    if (i > 0)
        best = std::min(best, At(i - 1, j) + text_.InsertCost[i - 1]);
    if (j > 0)
        best = std::min(best, At(i, j - 1) + name_.InsertCost[j - 1]);
    if (i == 0 || j == 0)
        return best;
    const std::string_view a = text_.Text;
    const std::string_view b = name_.Text;
    const bool unstressed = text_.Unstressed[i - 1] != 0 && name_.Unstressed[j - 1] != 0 && a[i - 1] != b[j - 1];
    best = std::min(best, At(i - 1, j - 1) + (unstressed ? kHalf : ReplaceCostAt(a, i - 1, b, j - 1)));
    if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1] && a[i - 1] != a[i - 2])
        best = std::min(best, At(i - 2, j - 2) + kHalf);
    return std::min(best, Respellings(i, j));
}

// The best of spelling with one of a group what the name spells with another.
std::size_t SoundDistanceMeter::Respellings(std::size_t i, std::size_t j)
{
    std::size_t best = SIZE_MAX;
    for (std::uint32_t x = text_.FirstEnding[i]; x < text_.FirstEnding[i + 1]; ++x) {
        const Spelling& s = text_.Spellings[x];
        for (std::uint32_t y = name_.FirstEnding[j]; y < name_.FirstEnding[j + 1]; ++y) {
            const Spelling& t = name_.Spellings[y];
            if (s.Group == t.Group && s.Which != t.Which)
                best = std::min(best, At(i - s.Length, j - t.Length) + kSoundSpellings[s.Group].Cost);
        }
    }
    return best;
}

std::size_t SoundSpellingDistance(std::string_view a, std::string_view b)
{
    return SoundDistanceMeter(a).DistanceTo(b, SIZE_MAX);
}

} // namespace tamsel
