// Any text, any options: the sound keys are well formed, the sound distance
// is the same both ways and nought only between equal spellings, and Sounds
// Like finds only names that share a key with the text, each once, ranked
// the same whatever the filter leaves out.
//
// Input: byte 0 the gender switches, byte 1 the origin switches, the rest
// the search text.
#include "core/double_metaphone.h"
#include "core/name_tables.h"
#include "core/search.h"
#include "core/search_options.h"
#include "core/sound_distance.h"
#include "core/sound_folding.h"
#include "core/sound_keys.h"
#include "core/sound_skeleton.h"
#include "reference_filter.h"
#include "require.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tamsel;

using fuzz::Require;

SearchOptions OptionsOf(std::uint8_t genders, std::uint8_t origins)
{
    SearchOptions options;
    options.BoyOn = genders & 1;
    options.GirlOn = genders & 2;
    options.BoyGirlOn = genders & 4;
    for (std::size_t i = 0; i < options.CategoryOn.size(); ++i)
        options.CategoryOn[i] = ((origins + i) % 5) != 0;
    return options;
}

void CheckKey(std::string_view key, std::size_t maxLength)
{
    Require(key.size() <= maxLength);
    Require(key.find_first_not_of("0AFHJKLMNPRSTX") == std::string_view::npos);
}

void CheckKeys(std::string_view text)
{
    const std::string folded = FoldForSound(text);
    Require(FoldForSound(folded) == folded);
    Require(folded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ ") == std::string::npos);
    const MetaphoneKeys keys = DoubleMetaphone(text);
    Require(keys == DoubleMetaphone(folded));
    CheckKey(keys.Primary, 4);
    CheckKey(keys.Alternate, 4);
    const MetaphoneKeys soundKeys = SoundKeysOf(text);
    CheckKey(soundKeys.Primary, kSoundKeyLength);
    CheckKey(soundKeys.Alternate, kSoundKeyLength);
}

// Two halves of the text, as long as a search compares at most.
void CheckDistance(std::string_view text)
{
    constexpr std::size_t kCompared = 64;
    const std::string a = FoldForSound(text.substr(0, text.size() / 2)).substr(0, kCompared);
    const std::string b = FoldForSound(text.substr(text.size() / 2)).substr(0, kCompared);
    const std::size_t distance = SoundSpellingDistance(a, b);
    Require(distance == SoundSpellingDistance(b, a));
    Require((distance == 0) == (a == b));
    Require(distance <= kSoundDistanceLetter * (a.size() + b.size()));
    Require(SoundSpellingDistance(a, a) == 0);
    SoundDistanceMeter meter(a);
    const std::size_t limit = distance / 2;
    Require(meter.DistanceTo(b, SIZE_MAX) == distance);
    Require((meter.DistanceTo(b, limit) <= limit) == (distance <= limit));
}

bool SharesAKey(const MetaphoneKeys& a, const MetaphoneKeys& b)
{
    return a.Primary == b.Primary || a.Primary == b.Alternate || a.Alternate == b.Primary || a.Alternate == b.Alternate;
}

// The unfiltered list, less what the plain filter turns away, in its order.
std::vector<std::string_view> FilteredByReference(const std::vector<std::string_view>& names,
                                                  const SearchOptions& options)
{
    const test::SearchFilter filter = test::BuildSearchFilter(options);
    std::vector<std::string_view> kept;
    for (std::string_view name : names) {
        const NameEntry* entry = FindEntryOfName(name);
        Require(entry != nullptr);
        if (test::MatchesFilter(filter.SearchTags, filter.SearchCategories, *entry))
            kept.push_back(name);
    }
    return kept;
}

void CheckSearch(std::string_view text, const SearchOptions& options)
{
    const std::vector<std::string_view> names = Search(text, SearchMethod::SoundsLike, options);
    if (text == kListEverythingCode) {
        Require(names.size() == AllEntries().size());
        return;
    }
    std::vector<const char*> starts;
    const MetaphoneKeys keys = SoundKeysOf(text);
    const std::string folded = FoldForSound(text);
    const MetaphoneKeys skeletons{SoundSkeletonOf(folded), SoundSkeletonOf(folded, SkeletonReading::Alternate)};
    for (std::string_view name : names) {
        const MetaphoneKeys itsSkeletons{SoundSkeletonOf(name), SoundSkeletonOf(name, SkeletonReading::Alternate)};
        Require(SharesAKey(SoundKeysOf(name), keys) || SharesAKey(itsSkeletons, skeletons));
        starts.push_back(name.data());
    }
    std::ranges::sort(starts);
    Require(std::ranges::adjacent_find(starts) == starts.end());
    Require(names == FilteredByReference(Search(text, SearchMethod::SoundsLike, SearchOptions{}), options));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    CheckKeys(text);
    CheckDistance(text);
    CheckSearch(text, OptionsOf(data[0], data[1]));
    return 0;
}
