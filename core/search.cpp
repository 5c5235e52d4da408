#include "core/search.h"

#include "core/compiled_filter.h"
#include "core/entry_popularity.h"
#include "core/list_marks.h"
#include "core/lowered_texts.h"
#include "core/name_data.h"
#include "core/name_order.h"
#include "core/name_tables.h"
#include "core/sounds_like.h"
#include "core/text_rules.h"
#include "core/text_scan.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace tamsel {
namespace {

using EntryOrder = std::span<const std::uint32_t>;

// The stretch of `order` whose lowered names begin with the text; `before`
// tells whether a name stands before every name of the stretch. Each entry
// that passes is marked at the list position `positionOf` gives.
template <typename Before, typename PositionOf>
void FindPrefixIn(EntryOrder order, std::string_view lowered, Before before, PositionOf positionOf,
                  const CompiledFilter& filter, ListMarks& found)
{
    const auto first =
        std::ranges::partition_point(order, [&](std::uint32_t n) { return before(data::LoweredName(n)); });
    for (auto at = first; at != order.end() && data::LoweredName(*at).starts_with(lowered); ++at) {
        if (filter.Passes(*at))
            found.Mark(positionOf(at - order.begin(), *at));
    }
}

// Most prefixes make one stretch of the list order. A prefix ending in a
// digit does not ("a1" takes "a12" but not "a2"), so its names are taken
// from the byte order, where they do stand together.
void FindExact(std::string_view lowered, const CompiledFilter& filter, ListMarks& found)
{
    if (!LetterIndexOf(lowered.front()))
        return;
    if (PrefixIsOneStretch(lowered)) {
        const auto before = [&](std::string_view name) { return CompareNameOrder(name, lowered) < 0; };
        const auto positionOf = [](std::ptrdiff_t at, std::uint32_t) { return static_cast<std::uint32_t>(at); };
        FindPrefixIn(EntryOrder(data::kListOrder, data::kEntryCount), lowered, before, positionOf, filter, found);
        return;
    }
    const auto before = [&](std::string_view name) { return name < lowered; };
    const auto positionOf = [](std::ptrdiff_t, std::uint32_t n) { return data::kListRank[n]; };
    FindPrefixIn(EntryOrder(data::kByteOrder, data::kEntryCount), lowered, before, positionOf, filter, found);
}

// The entry whose text holds byte `at` of the buffer, looking on from entry
// `number`, which starts at or before it: a few steps when the byte is
// near, a binary search when it is far.
std::uint32_t EntryHolding(const std::uint32_t* offsets, std::uint32_t number, std::size_t at)
{
    std::size_t low = number, high = number + 1, step = 1;
    while (offsets[high] <= at) {
        low = high;
        high = std::min(high + step, data::kEntryCount); // the last offset is the end of the buffer
        step *= 2;
    }
    return static_cast<std::uint32_t>(std::upper_bound(offsets + low + 1, offsets + high, at) - offsets - 1);
}

// Scans one buffer of zero-separated texts (entry order) for the text and
// marks each entry that holds it within its own text.
void FindInTexts(std::string_view texts, const std::uint32_t* offsets, std::string_view lowered,
                 const CompiledFilter& filter, ListMarks& found)
{
    std::uint32_t number = 0;
    std::size_t from = 0;
    while ((from = FindText(texts, lowered, from)) != std::string_view::npos) {
        number = EntryHolding(offsets, number, from);
        const std::size_t textEnd = offsets[number + 1] - 1;
        if (from + lowered.size() > textEnd) {
            ++from; // the match runs past this entry's text
            continue;
        }
        if (filter.Passes(number))
            found.Mark(data::kListRank[number]);
        from = offsets[number + 1];
    }
}

std::string_view AllText(const char* texts, const std::uint32_t* offsets)
{
    return {texts, offsets[data::kEntryCount]};
}

using EntryNumbers = std::vector<std::uint32_t>;

// With the list-everything code, every entry the popularity filter passes
// stands in the list besides those found.
bool ListedByTheCode(std::uint32_t position, bool listEverything, const CompiledFilter& filter)
{
    return listEverything && filter.PassesPopularity(data::kListOrder[position]);
}

// The marked names in list order, each once more where the list-everything
// code lists it too.
std::vector<std::string_view> NamesInListOrder(const ListMarks& found, bool listEverything,
                                               const CompiledFilter& filter)
{
    std::vector<std::string_view> names;
    if (!listEverything) {
        names.reserve(found.Count());
        found.ForEachMarked([&](std::uint32_t position) { names.push_back(NameAtListPosition(position)); });
        return names;
    }
    names.reserve(found.Count() + data::kEntryCount);
    for (std::uint32_t position = 0; position < data::kEntryCount; ++position) {
        const std::size_t times =
            (ListedByTheCode(position, true, filter) ? 1U : 0U) + (found.IsMarked(position) ? 1U : 0U);
        names.insert(names.end(), times, NameAtListPosition(position));
    }
    return names;
}

// The same entries as NamesInListOrder, as entry numbers, for another order.
EntryNumbers EntriesInListOrder(const ListMarks& found, bool listEverything, const CompiledFilter& filter)
{
    EntryNumbers entries;
    entries.reserve(found.Count());
    if (!listEverything) {
        found.ForEachMarked([&](std::uint32_t position) { entries.push_back(data::kListOrder[position]); });
        return entries;
    }
    for (std::uint32_t position = 0; position < data::kEntryCount; ++position) {
        const std::size_t times =
            (ListedByTheCode(position, listEverything, filter) ? 1U : 0U) + (found.IsMarked(position) ? 1U : 0U);
        entries.insert(entries.end(), times, data::kListOrder[position]);
    }
    return entries;
}

// Found entries in the order given, then, with the list-everything code,
// every entry the popularity filter passes, in list order.
EntryNumbers ByCloseness(EntryNumbers found, bool listEverything, const CompiledFilter& filter)
{
    if (listEverything) {
        found.reserve(found.size() + data::kEntryCount);
        for (std::uint32_t position = 0; position < data::kEntryCount; ++position) {
            if (ListedByTheCode(position, true, filter))
                found.push_back(data::kListOrder[position]);
        }
    }
    return found;
}

std::vector<std::string_view> NamesOf(std::span<const std::uint32_t> numbers)
{
    const auto entries = AllEntries();
    std::vector<std::string_view> names;
    names.reserve(numbers.size());
    for (std::uint32_t n : numbers)
        names.push_back(entries[n].Name);
    return names;
}

// The entries put in the popularity order chosen, if any, then named.
std::vector<std::string_view> NamesInOrder(EntryNumbers entries, const PopularityFilter& popularity, bool inNameOrder)
{
    if (popularity.Order != ResultOrder::Name)
        EntryPopularity::Of(popularity)->Order(entries, popularity.Order, inNameOrder);
    return NamesOf(entries);
}

} // namespace

std::vector<std::string_view> Search(std::string_view text, SearchMethod method, const SearchOptions& options)
{
    if (text.empty())
        return {};
    const bool listEverything = text == kListEverythingCode;
    const CompiledFilter filter(options);
    if (method == SearchMethod::SoundsLike)
        return NamesInOrder(ByCloseness(FindSoundsLike(text, filter), listEverything, filter), options.Popularity,
                            false);
    const std::string lowered = LowerAscii(text);
    ListMarks found;
    switch (method) {
    case SearchMethod::Exact:
        FindExact(lowered, filter, found);
        break;
    case SearchMethod::Related:
        FindInTexts(AllText(data::kLoweredNames, data::kLoweredNameOffset), data::kLoweredNameOffset, lowered, filter,
                    found);
        break;
    case SearchMethod::Contain:
        FindInTexts(AllText(data::kLoweredMeanings, data::kLoweredMeaningOffset), data::kLoweredMeaningOffset, lowered,
                    filter, found);
        break;
    case SearchMethod::SoundsLike:
        break;
    }
    if (options.Popularity.Order == ResultOrder::Name)
        return NamesInListOrder(found, listEverything, filter);
    return NamesInOrder(EntriesInListOrder(found, listEverything, filter), options.Popularity, true);
}

} // namespace tamsel
