#include "core/search.h"

#include "core/compiled_filter.h"
#include "core/entry_popularity.h"
#include "core/lowered_texts.h"
#include "core/name_data.h"
#include "core/name_order.h"
#include "core/name_tables.h"
#include "core/sounds_like.h"
#include "core/text_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

namespace tamsel {
namespace {

using EntryNumbers = std::vector<std::uint32_t>;

using EntryOrder = std::span<const std::uint32_t>;

// The stretch of `order` whose lowered names begin with the text; `before`
// tells whether a name stands before every name of the stretch.
template <typename Before>
void FindPrefixIn(EntryOrder order, std::string_view lowered, Before before, const CompiledFilter& filter,
                  EntryNumbers& found)
{
    auto at = std::ranges::partition_point(order, [&](std::uint32_t n) { return before(data::LoweredName(n)); });
    for (; at != order.end() && data::LoweredName(*at).starts_with(lowered); ++at) {
        if (filter.Passes(*at))
            found.push_back(*at);
    }
}

// Most prefixes make one stretch of the list order and come out sorted. A
// prefix ending in a digit does not ("a1" takes "a12" but not "a2"), so its
// names are taken from the byte order, where they do stand together, and
// sorted afterwards; there are few of them, as names hold digits only in
// their homonym numbers. Returns whether `found` is in list order.
bool FindExact(std::string_view lowered, const CompiledFilter& filter, EntryNumbers& found)
{
    if (!LetterIndexOf(lowered.front()))
        return true;
    if (PrefixIsOneStretch(lowered)) {
        const auto before = [&](std::string_view name) { return CompareNameOrder(name, lowered) < 0; };
        FindPrefixIn(EntryOrder(data::kListOrder, data::kEntryCount), lowered, before, filter, found);
        return true;
    }
    const auto before = [&](std::string_view name) { return name < lowered; };
    FindPrefixIn(EntryOrder(data::kByteOrder, data::kEntryCount), lowered, before, filter, found);
    return false;
}

// glibc's memmem outruns string_view::find on texts of a few bytes and
// more; on shorter ones its set-up costs more than it saves.
std::size_t FindFrom(std::string_view texts, std::string_view text, std::size_t from)
{
#ifdef __GLIBC__
    if (text.size() < 4)
        return texts.find(text, from);
    const void* hit = memmem(texts.data() + from, texts.size() - from, text.data(), text.size());
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - texts.data()) : std::string_view::npos;
#else
    return texts.find(text, from);
#endif
}

// Scans one buffer of zero-separated texts (entry order) for the text and
// keeps each entry that holds it within its own text.
void FindInTexts(std::string_view texts, const std::uint32_t* offsets, std::string_view lowered,
                 const CompiledFilter& filter, EntryNumbers& found)
{
    std::uint32_t number = 0;
    std::size_t from = 0;
    while ((from = FindFrom(texts, lowered, from)) != std::string_view::npos) {
        while (offsets[number + 1] <= from)
            ++number;
        const std::size_t textEnd = offsets[number + 1] - 1;
        if (from + lowered.size() > textEnd) {
            ++from; // the match runs past this entry's text
            continue;
        }
        if (filter.Passes(number))
            found.push_back(number);
        from = offsets[number + 1];
    }
}

std::string_view AllText(const char* texts, const std::uint32_t* offsets)
{
    return {texts, offsets[data::kEntryCount]};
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

// Found entries in list order; with the list-everything code every entry
// the popularity filter passes stands once more beside them.
EntryNumbers InListOrder(EntryNumbers& found, bool sorted, bool listEverything, const CompiledFilter& filter)
{
    if (!listEverything && (sorted || found.size() < data::kEntryCount / 16)) {
        if (!sorted)
            std::ranges::sort(found, {}, [](std::uint32_t n) { return data::kListRank[n]; });
        return std::move(found);
    }
    // Many entries: marking them and walking the list order beats sorting.
    std::vector<std::uint8_t> times(data::kEntryCount, 0);
    if (listEverything) {
        for (std::uint32_t n = 0; n < data::kEntryCount; ++n)
            times[n] = filter.PassesPopularity(n) ? 1 : 0;
    }
    for (std::uint32_t n : found)
        ++times[n];
    EntryNumbers ordered;
    ordered.reserve(found.size() + (listEverything ? data::kEntryCount : 0));
    for (std::size_t position = 0; position < data::kEntryCount; ++position) {
        const std::uint32_t n = data::kListOrder[position];
        ordered.insert(ordered.end(), times[n], n);
    }
    return ordered;
}

// Found entries in the order given, then, with the list-everything code,
// every entry the popularity filter passes, in list order.
EntryNumbers ByCloseness(EntryNumbers found, bool listEverything, const CompiledFilter& filter)
{
    if (listEverything) {
        found.reserve(found.size() + data::kEntryCount);
        for (std::size_t position = 0; position < data::kEntryCount; ++position) {
            if (const std::uint32_t n = data::kListOrder[position]; filter.PassesPopularity(n))
                found.push_back(n);
        }
    }
    return found;
}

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
    EntryNumbers found;
    bool sorted = false;
    switch (method) {
    case SearchMethod::Exact:
        sorted = FindExact(lowered, filter, found);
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
    return NamesInOrder(InListOrder(found, sorted, listEverything, filter), options.Popularity, true);
}

} // namespace tamsel
