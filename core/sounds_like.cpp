#include "core/sounds_like.h"

#include "core/name_data.h"
#include "core/name_tables.h"
#include "core/sound_distance.h"
#include "core/sound_folding.h"
#include "core/sound_keys.h"
#include "core/sound_skeleton.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <span>
#include <string>

namespace tamsel {
namespace {

// A pasted page of text is compared by its beginning only: no name is
// nearly this long, so the ranking stays the same and quick.
constexpr std::size_t kComparedLetters = 64;
constexpr std::uint32_t kNoKey = UINT32_MAX;

// Distances count in quarters of a letter changed (core/sound_distance.h).
constexpr std::size_t kLetter = kSoundDistanceLetter;
// A name heard like the text only by an alternate reading (the text's
// phonetic one, or either skeleton's) stands this much farther back (the
// primary skeleton hears as surely as the first reading).
constexpr std::size_t kOtherReading = 1 * kLetter;
constexpr std::size_t kSkeletonOnly = 0;
// So, by half as much, does one whose meaning tells of another name, when
// the text is a name: the births weigh what a spelling is worth as well.
constexpr std::size_t kOtherMeaning = kLetter / 2;
// Of spellings heard alike, the one given to more children is the nearer:
// farness counts in eighths of a letter, and each level of
// data::kSpellingCommonness (about three times more U.S. births) brings a
// name an eighth nearer, at most two letters in all.
constexpr std::size_t kFarnessScale = 2;
constexpr std::size_t kMostCommonness = 16;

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

// Calls `use` with the stem of each word of a meaning that tells what the
// name means: those of four letters or more after its " : ", lowered, but
// for words any meaning uses; false as soon as `use` returns true.
template <typename Use> bool AnyTellingStem(std::string_view meaning, Use use)
{
    meaning = meaning.substr(0, meaning.find('\r'));
    const std::size_t colon = meaning.find(" : ");
    meaning = colon == std::string_view::npos ? std::string_view{} : meaning.substr(colon + 3);
    std::string word;
    for (std::size_t i = 0; i <= meaning.size(); ++i) {
        const char c = i < meaning.size() ? meaning[i] : ' ';
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            word += static_cast<char>(c | 0x20);
            continue;
        }
        if (word.size() >= kStemLetters && std::ranges::find(kCommonWords, word) == std::end(kCommonWords) &&
            use(std::string_view(word).substr(0, kStemLetters)))
            return true;
        word.clear();
    }
    return false;
}

std::vector<std::string> TellingStems(std::string_view meaning)
{
    std::vector<std::string> stems;
    AnyTellingStem(meaning, [&](std::string_view stem) {
        stems.emplace_back(stem);
        return false;
    });
    return stems;
}

bool SharesAStem(std::string_view meaning, const std::vector<std::string>& stems)
{
    return AnyTellingStem(meaning,
                          [&](std::string_view stem) { return std::ranges::find(stems, stem) != stems.end(); });
}

std::size_t LetterCount(std::string_view folded)
{
    return static_cast<std::size_t>(std::ranges::count_if(folded, [](char c) { return c != ' '; }));
}

struct TextKeys {
    std::uint32_t Primary;
    std::uint32_t Alternate;
    std::uint32_t Skeleton;
    std::uint32_t AlternateSkeleton;
};

// Either reading of the name's skeleton is either reading of the text's.
bool SharesASkeleton(std::uint32_t n, const TextKeys& keys)
{
    const std::uint32_t s = data::kSkeletonSoundKey[n];
    const std::uint32_t a = data::kAlternateSkeletonSoundKey[n];
    return s == keys.Skeleton || a == keys.Skeleton || s == keys.AlternateSkeleton || a == keys.AlternateSkeleton;
}

// How a name is heard like the text: by the text's first reading, by its
// alternate reading only, by the skeleton only; or not at all.
std::optional<std::size_t> ReadingFarness(std::uint32_t n, const TextKeys& keys)
{
    const std::uint32_t p = data::kPrimarySoundKey[n];
    const std::uint32_t a = data::kAlternateSoundKey[n];
    if (p == keys.Primary || a == keys.Primary)
        return 0;
    if (p == keys.Alternate || a == keys.Alternate)
        return kOtherReading;
    if (data::kSkeletonSoundKey[n] == keys.Skeleton)
        return kSkeletonOnly;
    if (SharesASkeleton(n, keys))
        return kOtherReading;
    return std::nullopt;
}

// A name heard like the text, before ranking.
struct Heard {
    std::uint32_t Number;
    std::size_t Distance; // how far it sounds: its spelling, and its reading
    bool Passes;          // the filter
};

// The meter holds a view into folded_: a copy or a move would leave it
// reading the old object's text.
class SoundsLikeSearch {
public:
    SoundsLikeSearch(std::string folded, TextKeys keys) : folded_(std::move(folded)), keys_(keys), meter_(folded_) {}
    SoundsLikeSearch(const SoundsLikeSearch&) = delete;
    SoundsLikeSearch& operator=(const SoundsLikeSearch&) = delete;

    std::vector<std::uint32_t> Run(const CompiledFilter& filter)
    {
        for (std::uint32_t n : EntriesOfKeys())
            Consider(n, filter);
        return Ranked();
    }

private:
    // The entries that have any of the text's keys, each once, in entry order.
    std::vector<std::uint32_t> EntriesOfKeys() const
    {
        std::vector<std::uint32_t> entries;
        for (std::uint32_t key : {keys_.Primary, keys_.Alternate, keys_.Skeleton, keys_.AlternateSkeleton}) {
            if (key != kNoKey)
                entries.insert(entries.end(), data::kSoundKeyEntries + data::kSoundKeyEntryOffset[key],
                               data::kSoundKeyEntries + data::kSoundKeyEntryOffset[key + 1]);
        }
        std::ranges::sort(entries);
        entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
        return entries;
    }

    // Keys first: the spelling of only the names heard alike is compared.
    void Consider(std::uint32_t n, const CompiledFilter& filter)
    {
        const std::optional<std::size_t> reading = ReadingFarness(n, keys_);
        if (!reading)
            return;
        const std::size_t distance = meter_.DistanceTo(FoldForSound(AllEntries()[n].Name), SIZE_MAX);
        if (distance == 0) // the text is this name: its meanings tell which names are one with it
            for (std::string& stem : TellingStems(AllEntries()[n].Meaning))
                meaningWords_.push_back(std::move(stem));
        heard_.push_back({n, distance + *reading, filter.Passes(n)});
    }

    // How far back a name stands; the smaller the nearer. Meanings count
    // only when the text is a name of the dictionary.
    std::size_t FarnessOf(const Heard& h) const
    {
        if (h.Distance == 0)
            return 0; // the text's own spelling
        const std::size_t rarity =
            kMostCommonness - std::min<std::size_t>(data::kSpellingCommonness[h.Number], kMostCommonness);
        const std::size_t meaning =
            !meaningWords_.empty() && !SharesAStem(AllEntries()[h.Number].Meaning, meaningWords_) ? kOtherMeaning : 0;
        return kFarnessScale * (h.Distance + meaning) + rarity;
    }

    // Nearest name first, the homonyms of a name together at the place of
    // the nearest of them, in number order.
    std::vector<std::uint32_t> Ranked() const
    {
        struct Rank {
            std::size_t Farness;    // of the name's nearest homonym
            std::uint32_t NameRank; // of the name's first homonym in the list
            std::uint32_t ListRank;
            std::uint32_t Number;
            bool Passes;
            auto operator<=>(const Rank&) const = default;
        };
        std::vector<Rank> ranks;
        ranks.reserve(heard_.size());
        for (const Heard& h : heard_)
            ranks.push_back({FarnessOf(h), data::kListRank[h.Number], data::kListRank[h.Number], h.Number, h.Passes});
        // Homonyms share their name; in name order they stand side by side.
        // A name stands where its nearest homonym would, filtered or not, so
        // that a filter only takes names out of the list.
        std::ranges::sort(ranks, {}, &Rank::ListRank);
        for (std::size_t first = 0; first < ranks.size();) {
            std::size_t end = first + 1;
            const std::string_view spelling = SpellingOfEntryName(AllEntries()[ranks[first].Number].Name);
            while (end < ranks.size() && SpellingOfEntryName(AllEntries()[ranks[end].Number].Name) == spelling)
                ++end;
            const auto group = std::span(ranks).subspan(first, end - first);
            const std::size_t nearest = std::ranges::min(group, {}, &Rank::Farness).Farness;
            for (Rank& r : group) {
                r.Farness = nearest;
                r.NameRank = group.front().ListRank;
            }
            first = end;
        }
        std::ranges::sort(ranks);
        std::vector<std::uint32_t> numbers;
        numbers.reserve(ranks.size());
        for (const Rank& r : ranks)
            if (r.Passes)
                numbers.push_back(r.Number);
        return numbers;
    }

    std::string folded_;
    TextKeys keys_;
    SoundDistanceMeter meter_;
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
    const TextKeys numbers{SoundKeyNumber(keys.Primary), SoundKeyNumber(keys.Alternate),
                           SoundKeyNumber(SoundSkeletonOf(folded)),
                           SoundKeyNumber(SoundSkeletonOf(folded, SkeletonReading::Alternate))};
    folded.resize(std::min(folded.size(), kComparedLetters));
    return SoundsLikeSearch(std::move(folded), numbers).Run(filter);
}

std::string_view SpellingOfEntryName(std::string_view entryName)
{
    const std::size_t number = entryName.rfind(" [");
    return number == std::string_view::npos || entryName.back() != ']' ? entryName : entryName.substr(0, number);
}

std::vector<std::uint32_t> NearestOtherSpellings(std::string_view entryName, std::size_t count)
{
    const std::string_view spelling = SpellingOfEntryName(entryName);
    std::vector<std::uint32_t> spellings;
    std::string_view last = spelling;
    for (std::uint32_t n : FindSoundsLike(spelling, CompiledFilter(SearchOptions{}))) {
        // Homonyms stand together: a new spelling starts where the name changes.
        const std::string_view found = SpellingOfEntryName(AllEntries()[n].Name);
        if (found == last || found == spelling)
            continue;
        last = found;
        spellings.push_back(n);
        if (spellings.size() == count)
            break;
    }
    return spellings;
}

} // namespace tamsel
