#include "core/shortlist_comparison.h"

#include "core/homonym_number.h"
#include "core/name_order.h"
#include "core/shortlist_text.h"
#include "core/text_file.h"

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>

namespace tamsel {
namespace {

// A name of one list with what it is compared by: views into the list, or
// into `converted` for names that were not UTF-8.
struct KeyedName {
    std::string_view Name;
    std::string_view Key;
    int Stars = 0;
};

struct KeyedList {
    std::deque<std::string> Converted; // a deque never moves what it holds
    std::vector<KeyedName> Names;
};

std::string_view AsUtf8(std::string_view name, std::deque<std::string>& converted)
{
    std::string text = NameTextToUtf8(name);
    if (text == name)
        return name;
    return converted.emplace_back(std::move(text));
}

bool ComesFirst(const KeyedName& a, const KeyedName& b)
{
    if (const int byKey = CompareNameOrder(a.Key, b.Key); byKey != 0)
        return byKey < 0;
    if (a.Stars != b.Stars)
        return a.Stars > b.Stars;
    return CompareNameOrder(a.Name, b.Name) < 0;
}

// Each name once, in the order of its key: of the names that share a key,
// the first by ComesFirst, the one with the most stars. A list in the name
// order is mostly in key order already, and checking costs less than
// sorting.
void KeepDistinctNames(KeyedList& list)
{
    std::vector<KeyedName>& names = list.Names;
    if (!std::is_sorted(names.begin(), names.end(), ComesFirst))
        std::sort(names.begin(), names.end(), ComesFirst);
    const auto repeats = std::unique(names.begin(), names.end(), [](const KeyedName& a, const KeyedName& b) {
        return CompareNameOrder(a.Key, b.Key) == 0;
    });
    names.erase(repeats, names.end());
}

KeyedList DistinctNamesOf(const FavouriteNames& list)
{
    KeyedList keyed;
    keyed.Names.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string_view name = AsUtf8(list.Names()[i], keyed.Converted);
        keyed.Names.push_back({name, WithoutHomonymNumber(name), list.StarsAt(i)});
    }
    KeepDistinctNames(keyed);
    return keyed;
}

bool ByName(const ComparedName& a, const ComparedName& b)
{
    return CompareNameOrder(a.Name, b.Name) < 0;
}

// The stars added up take 11 values: names already in the name order are
// ordered by a stable pass per value, without comparing names again.
void SortBestFirst(std::vector<ComparedName>& names)
{
    if (!std::is_sorted(names.begin(), names.end(), ByName))
        std::sort(names.begin(), names.end(), ByName);
    std::array<std::vector<ComparedName>, 2 * kMaxStars + 1> byStars;
    for (ComparedName& name : names)
        byStars[static_cast<std::size_t>(std::clamp(name.StarsAddedUp(), 0, 2 * kMaxStars))].push_back(std::move(name));
    names.clear();
    for (auto stars = byStars.rbegin(); stars != byStars.rend(); ++stars)
        std::move(stars->begin(), stars->end(), std::back_inserter(names));
}

} // namespace

FileError LoadShortlist(const std::string& path, FavouriteNames& shortlist)
{
    FileContent content = ReadWholeFile(path, kMaxShortlistFileBytes);
    if (content.Error)
        return content.Error;
    shortlist = FavouriteNames::FromBytes(ShortlistTextToUtf8(content.Bytes));
    return {};
}

ShortlistComparison CompareShortlists(const FavouriteNames& mine, const FavouriteNames& theirs)
{
    const KeyedList myList = DistinctNamesOf(mine);
    const KeyedList theirList = DistinctNamesOf(theirs);
    const std::vector<KeyedName>& myNames = myList.Names;
    const std::vector<KeyedName>& theirNames = theirList.Names;
    ShortlistComparison compared;
    auto my = myNames.begin();
    auto their = theirNames.begin();
    while (my != myNames.end() || their != theirNames.end()) {
        const int order = my == myNames.end()         ? 1
                          : their == theirNames.end() ? -1
                                                      : CompareNameOrder(my->Key, their->Key);
        if (order < 0) {
            compared.OnlyMine.push_back({std::string(my->Name), my->Stars, std::nullopt});
            ++my;
        } else if (order > 0) {
            compared.OnlyTheirs.push_back({std::string(their->Name), std::nullopt, their->Stars});
            ++their;
        } else {
            compared.Both.push_back({std::string(my->Name), my->Stars, their->Stars});
            ++my;
            ++their;
        }
    }
    SortBestFirst(compared.Both);
    SortBestFirst(compared.OnlyMine);
    SortBestFirst(compared.OnlyTheirs);
    return compared;
}

} // namespace tamsel
