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

// Where in a word a group's spellings stand for one another.
enum class Place { Anywhere, BeforeVowel, AtWordEnd };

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
    {{"A", "AI", "AY"}, kHalf},
    {{"V", "PH"}, kSameSoundLetter},
    // A soft G written before a vowel (Gio, Giovanni, Geoffrey).
    {{"J", "GI", "GE"}, kQuarter, Place::BeforeVowel},
    // The closing "ee" of Ashley, Ashlee, Ashleigh, Ashli.
    {{"Y", "I", "IE", "EY", "EE", "EA", "EIGH"}, kQuarter, Place::AtWordEnd},
};

bool IsVowel(char c)
{
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y';
}

bool IsWordEnd(std::string_view text, std::size_t end)
{
    return end == text.size() || text[end] == ' ';
}

// Whether a spelling that ends before letter `end` stands at `place`.
bool StandsAt(std::string_view text, std::size_t end, Place place)
{
    switch (place) {
    case Place::BeforeVowel:
        return end < text.size() && IsVowel(text[end]);
    case Place::AtWordEnd:
        return IsWordEnd(text, end);
    case Place::Anywhere:
        break;
    }
    return true;
}

bool IsPair(char a, char b, char x, char y)
{
    return (a == x && b == y) || (a == y && b == x);
}

std::size_t ReplaceCost(char a, char b)
{
    if (a == b)
        return 0;
    if ((IsVowel(a) && IsVowel(b)) || IsPair(a, b, 'K', 'Q') || IsPair(a, b, 'C', 'Q') || IsPair(a, b, 'C', 'S') ||
        IsPair(a, b, 'S', 'Z') || IsPair(a, b, 'X', 'Z') || IsPair(a, b, 'F', 'V') || IsPair(a, b, 'G', 'J'))
        return kSameSoundLetter;
    return kLetter;
}

// Putting in or leaving out letter i of `text`.
std::size_t InsertCost(std::string_view text, std::size_t i)
{
    const char c = text[i];
    if ((i > 0 && text[i - 1] == c) || (i + 1 < text.size() && text[i + 1] == c))
        return kQuarter;
    if (c == 'E' && i > 0 && !IsVowel(text[i - 1]) && IsWordEnd(text, i + 1))
        return kQuarter; // a silent E (Caroline, Carolyn)
    return (IsVowel(c) || c == 'H' || c == 'W') ? kSameSoundLetter : kLetter;
}

bool EndsWith(std::string_view text, std::size_t end, std::string_view part)
{
    return end >= part.size() && text.substr(end - part.size(), part.size()) == part;
}

// The distance matrix, row i for the first i letters of `a`.
class DistanceTable {
public:
    DistanceTable(std::string_view a, std::string_view b)
        : a_(a), b_(b), width_(b.size() + 1), cells_((a.size() + 1) * width_)
    {
    }

    std::size_t Fill()
    {
        for (std::size_t i = 0; i <= a_.size(); ++i) {
            for (std::size_t j = 0; j <= b_.size(); ++j)
                At(i, j) = Cell(i, j);
        }
        return At(a_.size(), b_.size());
    }

private:
    std::size_t& At(std::size_t i, std::size_t j) { return cells_[i * width_ + j]; }

    std::size_t Cell(std::size_t i, std::size_t j)
    {
        if (i == 0 && j == 0)
            return 0;
        std::size_t best = SIZE_MAX;
        if (i > 0)
            best = std::min(best, At(i - 1, j) + InsertCost(a_, i - 1));
        if (j > 0)
            best = std::min(best, At(i, j - 1) + InsertCost(b_, j - 1));
        if (i == 0 || j == 0)
            return best;
        best = std::min(best, At(i - 1, j - 1) + ReplaceCost(a_[i - 1], b_[j - 1]));
        if (i > 1 && j > 1 && a_[i - 1] == b_[j - 2] && a_[i - 2] == b_[j - 1] && a_[i - 1] != a_[i - 2])
            best = std::min(best, At(i - 2, j - 2) + kHalf);
        for (const SoundSpellings& group : kSoundSpellings) {
            if (!StandsAt(a_, i, group.Where) || !StandsAt(b_, j, group.Where))
                continue;
            for (std::string_view x : group.Spellings) {
                for (std::string_view y : group.Spellings) {
                    if (!x.empty() && !y.empty() && x != y)
                        best = std::min(best, Respelled(i, j, x, y, group.Cost));
                }
            }
        }
        return best;
    }

    // The cost of `a` spelling with `x` what `b` spells with `y`, both ending here.
    std::size_t Respelled(std::size_t i, std::size_t j, std::string_view x, std::string_view y, std::size_t cost)
    {
        if (!EndsWith(a_, i, x) || !EndsWith(b_, j, y))
            return SIZE_MAX;
        return At(i - x.size(), j - y.size()) + cost;
    }

    std::string_view a_;
    std::string_view b_;
    std::size_t width_;
    std::vector<std::size_t> cells_;
};

} // namespace

std::size_t SoundSpellingDistance(std::string_view a, std::string_view b)
{
    return DistanceTable(a, b).Fill();
}

} // namespace tamsel
