#include "core/sounds_like.h"

#include "core/name_tables.h"
#include "core/sound_distance.h"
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

// Distances count in quarters of a letter changed (core/sound_distance.h).
constexpr std::size_t kLetter = kSoundDistanceLetter;
// A name that shares only the text's alternate reading sounds this much
// farther; one whose meaning tells of another name stands this much farther
// back in the list.
constexpr std::size_t kOtherReading = 1 * kLetter;
constexpr std::size_t kOtherMeaning = 3 * kLetter;

// Names that sound farther than this from the text are left out, however
// alike their keys: a quarter of a letter per letter of the text, and a
// letter and a quarter at least.
constexpr std::size_t FarthestFor(std::size_t letters)
{
    return std::max(letters, kLetter + 1);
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
    // A binary search over the key numbers, which list the keys in order.
    std::uint32_t low = 0;
    std::uint32_t high = static_cast<std::uint32_t>(data::kSoundKeyCount);
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        if (SoundKeyText(middle) < key)
            low = middle + 1;
        else
            high = middle;
    }
    return low < data::kSoundKeyCount && SoundKeyText(low) == key ? low : kNoKey;
}

constexpr std::string_view kCommonWords[] = {"also",    "derived", "descendant", "form",  "from", "little",
                                             "meaning", "modern",  "name",       "other", "that", "their",
                                             "this",    "variant", "which",      "with",  "word"};

// Words of one stem ("peace", "peaceful"; "free", "freeman") count as one
// by their first letters.
constexpr std::size_t kStemLetters = 4;

// The stems of the words of a meaning that tell what the name means: those
// of four letters or more after its " : ", lowered, but for words any
// meaning uses.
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
        if (word.size() >= kStemLetters && std::ranges::find(kCommonWords, word) == std::end(kCommonWords))
            words.push_back(word.substr(0, kStemLetters));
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
    std::size_t Distance; // how far it sounds: its spelling, and its reading
};

// How far back a name stands; the smaller the nearer. Meanings count only
// when the text is a name of the dictionary.
std::size_t FarnessOf(const Heard& h, const std::vector<std::string>& meaningWords)
{
    if (!meaningWords.empty() && !SharesAWord(TellingWords(AllEntries()[h.Number].Meaning), meaningWords))
        return h.Distance + kOtherMeaning;
    return h.Distance;
}

// The meter holds a view into folded_: a copy or a move would leave it
// reading the old object's text.
class SoundsLikeSearch {
public:
    SoundsLikeSearch(std::string folded, TextKeys keys)
        : folded_(std::move(folded)), keys_(keys), meter_(folded_), farthest_(FarthestFor(folded_.size()))
    {
    }
    SoundsLikeSearch(const SoundsLikeSearch&) = delete;
    SoundsLikeSearch& operator=(const SoundsLikeSearch&) = delete;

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
        const bool hearsFirstReading = p == keys_.Primary || a == keys_.Primary;
        if (!hearsFirstReading && p != keys_.Alternate && a != keys_.Primary && a != keys_.Alternate)
            return;
        const std::size_t otherReading = hearsFirstReading ? 0 : kOtherReading;
        const std::size_t distance = meter_.DistanceTo(FoldForSound(AllEntries()[n].Name), farthest_ - otherReading);
        if (distance == 0) // the text is this name: its meanings tell which names are one with it
            for (std::string& word : TellingWords(AllEntries()[n].Meaning))
                meaningWords_.push_back(std::move(word));
        if (distance + otherReading <= farthest_ && filter.Passes(n))
            heard_.push_back({n, distance + otherReading});
    }

    // Nearest first, ties in name order.
    std::vector<std::uint32_t> Ranked() const
    {
        struct Rank {
            std::size_t Farness;
            std::uint32_t ListRank;
            std::uint32_t Number;
            auto operator<=>(const Rank&) const = default;
        };
        std::vector<Rank> ranks;
        ranks.reserve(heard_.size());
        for (const Heard& h : heard_)
            ranks.push_back({FarnessOf(h, meaningWords_), data::kListRank[h.Number], h.Number});
        std::ranges::sort(ranks);
        std::vector<std::uint32_t> numbers;
        numbers.reserve(ranks.size());
        for (const Rank& r : ranks)
            numbers.push_back(r.Number);
        return numbers;
    }

    std::string folded_;
    TextKeys keys_;
    SoundDistanceMeter meter_;
    std::size_t farthest_;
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
