#include "core/shortlist_comparison.h"

#include "core/homonym_number.h"
#include "core/name_order.h"
#include "core/shortlist_text.h"
#include "core/text_file.h"

#include <algorithm>

namespace tamsel {
namespace {

// A name of one list with what it is compared by. The key is kept as a
// place in the name, which moving the name (as sorting does) keeps valid.
struct KeyedName {
    std::string Name;
    std::size_t KeyStart = 0;
    std::size_t KeyLength = 0;
    int Stars = 0;

    std::string_view Key() const { return std::string_view(Name).substr(KeyStart, KeyLength); }
};

std::vector<KeyedName> KeyedNamesOf(const FavouriteNames& list)
{
    std::vector<KeyedName> keyed;
    keyed.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        keyed.push_back({NameTextToUtf8(list.Names()[i]), 0, 0, list.StarsAt(i)});
    for (KeyedName& name : keyed) {
        const std::string_view key = WithoutHomonymNumber(name.Name);
        name.KeyStart = static_cast<std::size_t>(key.data() - name.Name.data());
        name.KeyLength = key.size();
    }
    return keyed;
}

bool ComesFirst(const KeyedName& a, const KeyedName& b)
{
    if (const int byKey = CompareNameOrder(a.Key(), b.Key()); byKey != 0)
        return byKey < 0;
    if (a.Stars != b.Stars)
        return a.Stars > b.Stars;
    return CompareNameOrder(a.Name, b.Name) < 0;
}

// Each name once, in the order of its key: of the names that share a key,
// the first by ComesFirst, the one with the most stars.
std::vector<KeyedName> DistinctNamesOf(const FavouriteNames& list)
{
    std::vector<KeyedName> names = KeyedNamesOf(list);
    std::ranges::sort(names, ComesFirst);
    const auto repeats = std::ranges::unique(
        names, [](const KeyedName& a, const KeyedName& b) { return CompareNameOrder(a.Key(), b.Key()) == 0; });
    names.erase(repeats.begin(), repeats.end());
    return names;
}

void SortBestFirst(std::vector<ComparedName>& names)
{
    std::ranges::sort(names, [](const ComparedName& a, const ComparedName& b) {
        if (a.StarsAddedUp() != b.StarsAddedUp())
            return a.StarsAddedUp() > b.StarsAddedUp();
        return CompareNameOrder(a.Name, b.Name) < 0;
    });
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
    std::vector<KeyedName> myNames = DistinctNamesOf(mine);
    std::vector<KeyedName> theirNames = DistinctNamesOf(theirs);
    ShortlistComparison compared;
    auto my = myNames.begin();
    auto their = theirNames.begin();
    while (my != myNames.end() || their != theirNames.end()) {
        const int order = my == myNames.end()         ? 1
                          : their == theirNames.end() ? -1
                                                      : CompareNameOrder(my->Key(), their->Key());
        if (order < 0) {
            compared.OnlyMine.push_back({std::move(my->Name), my->Stars, std::nullopt});
            ++my;
        } else if (order > 0) {
            compared.OnlyTheirs.push_back({std::move(their->Name), std::nullopt, their->Stars});
            ++their;
        } else {
            compared.Both.push_back({std::move(my->Name), my->Stars, their->Stars});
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
