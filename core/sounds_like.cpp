#include "core/sounds_like.h"

#include "core/name_tables.h"
#include "core/sound_folding.h"
#include "core/sound_keys.h"

#include <algorithm>
#include <ranges>
#include <string>

namespace tamsel {
namespace {

// A pasted page of text is compared by its beginning only: no name is
// nearly this long, so the ranking stays the same and quick.
constexpr std::size_t kComparedLetters = 64;
constexpr std::uint32_t kNoKey = UINT32_MAX;

// Distances count in quarters of a letter changed.
constexpr std::size_t kLetter = 4;
constexpr std::size_t kSameSoundLetter = 3; // a vowel for a vowel, C for K, ...
constexpr std::size_t kDoubledLetter = 2;   // a letter written twice or once
constexpr std::size_t kSilentLetter = 3;    // a vowel, H or W put in or left out
// What sets a name back behind the names that share the text's first
// reading and tell of the same meaning.
constexpr std::size_t kOtherReading = 1 * kLetter;
constexpr std::size_t kOtherMeaning = 3 * kLetter;
// Names farther than this are left out, however alike their keys.
constexpr std::size_t FarthestFor(std::size_t letters)
{
    return 2 * kLetter + letters * kLetter / 2;
}

std::string_view SoundKeyText(std::uint32_t key)
{
    return {data::kSoundKeyTexts + data::kSoundKeyOffset[key],
            data::kSoundKeyOffset[key + 1] - data::kSoundKeyOffset[key] - 1};
}

// The number of a key in the dictionary's key list; kNoKey when no name has it.
std::uint32_t SoundKeyNumber(std::string_view key)
{
    if (key.empty())
        return kNoKey;
    const auto keys = std::views::iota(std::uint32_t{0}, static_cast<std::uint32_t>(data::kSoundKeyCount));
    const auto at = std::ranges::lower_bound(keys, key, {}, SoundKeyText);
    return at != keys.end() && SoundKeyText(*at) == key ? *at : kNoKey;
}

bool IsVowel(char c)
{
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y';
}

// Letters that often stand for one another in the spellings of one name.
bool SoundAlike(char a, char b)
{
    const auto pair = [&](char x, char y) { return (a == x && b == y) || (a == y && b == x); };
    return (IsVowel(a) && IsVowel(b)) || pair('C', 'K') || pair('K', 'Q') || pair('C', 'Q') || pair('C', 'S') ||
           pair('S', 'Z') || pair('X', 'Z') || pair('F', 'V') || pair('G', 'J');
}

std::size_t ReplaceCost(char a, char b)
{
    if (a == b)
        return 0;
    return SoundAlike(a, b) ? kSameSoundLetter : kLetter;
}

// Putting in or leaving out letter i of `text`.
std::size_t InsertCost(std::string_view text, std::size_t i)
{
    const char c = text[i];
    if ((i > 0 && text[i - 1] == c) || (i + 1 < text.size() && text[i + 1] == c))
        return kDoubledLetter;
    return (IsVowel(c) || c == 'H' || c == 'W') ? kSilentLetter : kLetter;
}

// An edit distance between two folded texts in which the changes that keep
// a name's sound cost less than the others.
std::size_t SpellingDistance(std::string_view a, std::string_view b)
{
    std::vector<std::size_t> row(b.size() + 1);
    row[0] = 0;
    for (std::size_t j = 1; j <= b.size(); ++j)
        row[j] = row[j - 1] + InsertCost(b, j - 1);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] += InsertCost(a, i - 1);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t replaced = diagonal + ReplaceCost(a[i - 1], b[j - 1]);
            diagonal = row[j];
            row[j] = std::min({replaced, row[j] + InsertCost(a, i - 1), row[j - 1] + InsertCost(b, j - 1)});
        }
    }
    return row[b.size()];
}

constexpr std::string_view kCommonWords[] = {"also",    "derived", "descendant", "form",  "from", "little",
                                             "meaning", "modern",  "name",       "other", "that", "their",
                                             "this",    "variant", "which",      "with",  "word"};

// The words of a meaning that tell what the name means: those of four
// letters or more after its " : ", lowered, but for words any meaning uses.
std::vector<std::string> TellingWords(std::string_view meaning)
{
    meaning = meaning.substr(0, meaning.find('\r'));
    const std::size_t colon = meaning.find(" : ");
    meaning = colon == std::string_view::npos ? std::string_view{} : meaning.substr(colon + 3);
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i <= meaning.size(); ++i) {
        const char c = i < meaning.size() ? meaning[i] : ' ';
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            word += static_cast<char>(c | 0x20);
            continue;
        }
        if (word.size() >= 4 && std::ranges::find(kCommonWords, word) == std::end(kCommonWords))
            words.push_back(word);
        word.clear();
    }
    return words;
}

bool SharesAWord(const std::vector<std::string>& words, const std::vector<std::string>& others)
{
    return std::ranges::any_of(words,
                               [&](const std::string& w) { return std::ranges::find(others, w) != others.end(); });
}

std::size_t LetterCount(std::string_view folded)
{
    return static_cast<std::size_t>(std::ranges::count_if(folded, [](char c) { return c != ' '; }));
}

struct TextKeys {
    std::uint32_t Primary;
    std::uint32_t Alternate;
};

// A name heard like the text, before ranking.
struct Heard {
    std::uint32_t Number;
    std::size_t Distance;
    bool SamePrimary;
};

// How near a name sounds and reads; the smaller the nearer. Meanings count
// only when the text is a name of the dictionary.
std::size_t FarnessOf(const Heard& h, const std::vector<std::string>& meaningWords)
{
    std::size_t farness = h.Distance + (h.SamePrimary ? 0 : kOtherReading);
    if (!meaningWords.empty() && !SharesAWord(TellingWords(AllEntries()[h.Number].Meaning), meaningWords))
        farness += kOtherMeaning;
    return farness;
}

class SoundsLikeSearch {
public:
    SoundsLikeSearch(std::string folded, TextKeys keys) : folded_(std::move(folded)), keys_(keys) {}

    std::vector<std::uint32_t> Run(const CompiledFilter& filter)
    {
        for (std::uint32_t n = 0; n < data::kEntryCount; ++n)
            Consider(n, filter);
        return Ranked();
    }

private:
    // Keys first: the spelling of only a few names is compared.
    void Consider(std::uint32_t n, const CompiledFilter& filter)
    {
        const std::uint32_t p = data::kPrimarySoundKey[n];
        const std::uint32_t a = data::kAlternateSoundKey[n];
        const bool samePrimary = p == keys_.Primary;
        if (!samePrimary && p != keys_.Alternate && a != keys_.Primary && a != keys_.Alternate)
            return;
        const std::size_t distance = SpellingDistance(folded_, FoldForSound(AllEntries()[n].Name));
        if (distance == 0) // the text is this name: its meanings tell which names are one with it
            for (std::string& word : TellingWords(AllEntries()[n].Meaning))
                meaningWords_.push_back(std::move(word));
        if (filter.Passes(n))
            heard_.push_back({n, distance, samePrimary});
    }

    // Nearest first, ties in name order; the farthest left out.
    std::vector<std::uint32_t> Ranked() const
    {
        struct Rank {
            std::size_t Farness;
            std::uint32_t ListRank;
            std::uint32_t Number;
            auto operator<=>(const Rank&) const = default;
        };
        std::vector<Rank> ranks;
        for (const Heard& h : heard_) {
            const std::size_t farness = FarnessOf(h, meaningWords_);
            if (farness <= FarthestFor(folded_.size()))
                ranks.push_back({farness, data::kListRank[h.Number], h.Number});
        }
        std::ranges::sort(ranks);
        std::vector<std::uint32_t> numbers;
        numbers.reserve(ranks.size());
        for (const Rank& r : ranks)
            numbers.push_back(r.Number);
        return numbers;
    }

    std::string folded_;
    TextKeys keys_;
    std::vector<Heard> heard_;
    std::vector<std::string> meaningWords_;
};

} // namespace

std::vector<std::uint32_t> FindSoundsLike(std::string_view text, const CompiledFilter& filter)
{
    std::string folded = FoldForSound(text);
    if (LetterCount(folded) < kSoundsLikeMinLetters)
        return {};
    const MetaphoneKeys keys = SoundKeysOf(folded);
    const TextKeys numbers{SoundKeyNumber(keys.Primary), SoundKeyNumber(keys.Alternate)};
    folded.resize(std::min(folded.size(), kComparedLetters));
    return SoundsLikeSearch(std::move(folded), numbers).Run(filter);
}

} // namespace tamsel
