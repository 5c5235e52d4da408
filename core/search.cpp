#include "core/search.h"

#include "core/lowered_texts.h"
#include "core/name_data.h"
#include "core/name_tables.h"
#include "core/text_rules.h"

#include <algorithm>
#include <cstdint>

namespace tamsel {
namespace {

using EntryNumbers = std::vector<std::uint32_t>;

// The filter test in the form of the tag bits and category numbers computed
// at build time; it gives the same answers as MatchesFilter.
class CompiledFilter {
public:
    explicit CompiledFilter(const SearchOptions& options) : categoryOn_(options.CategoryOn)
    {
        if (options.BoyOn)
            tagMask_ |= data::kHoldsBoyTag;
        if (options.GirlOn)
            tagMask_ |= data::kHoldsGirlTag;
        if (options.BoyGirlOn)
            tagMask_ |= data::kHoldsBoyGirlTag | data::kHoldsFirstSenseBoy;
    }

    bool Passes(std::uint32_t number) const
    {
        return (data::kTagBits[number] & tagMask_) != 0 && categoryOn_[data::kCategoryOf[number]];
    }

private:
    std::uint8_t tagMask_ = 0;
    std::array<bool, kCategoryCount> categoryOn_;
};

void FindExact(std::string_view lowered, const CompiledFilter& filter, EntryNumbers& found)
{
    const std::optional<int> letter = LetterIndexOf(lowered.front());
    if (!letter)
        return;
    for (std::uint32_t n = data::kTableStart[*letter]; n < data::kTableStart[*letter + 1]; ++n) {
        if (data::LoweredName(n).starts_with(lowered) && filter.Passes(n))
            found.push_back(n);
    }
}

// Scans one buffer of zero-separated texts (entry order) for the text and
// keeps each entry that holds it within its own text.
void FindInTexts(std::string_view texts, const std::uint32_t* offsets, std::string_view lowered,
                 const CompiledFilter& filter, EntryNumbers& found)
{
    std::uint32_t number = 0;
    std::size_t from = 0;
    while ((from = texts.find(lowered, from)) != std::string_view::npos) {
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

std::vector<std::string_view> NamesInListOrder(EntryNumbers& found, bool listEverything)
{
    std::vector<std::string_view> names;
    if (listEverything) {
        // Found entries stand twice: once found, once listed.
        std::vector<std::uint8_t> times(data::kEntryCount, 1);
        for (std::uint32_t n : found)
            ++times[n];
        names.reserve(data::kEntryCount + found.size());
        for (std::size_t position = 0; position < data::kEntryCount; ++position) {
            const std::uint32_t n = data::kListOrder[position];
            names.insert(names.end(), times[n], data::kEntries[n].Name);
        }
        return names;
    }
    std::ranges::sort(found, {}, [](std::uint32_t n) { return data::kListRank[n]; });
    names.reserve(found.size());
    for (std::uint32_t n : found)
        names.push_back(data::kEntries[n].Name);
    return names;
}

} // namespace

std::vector<std::string_view> Search(std::string_view text, SearchMethod method, const SearchOptions& options)
{
    if (text.empty())
        return {};
    const std::string lowered = LowerAscii(text);
    const CompiledFilter filter(options);
    EntryNumbers found;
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
    }
    return NamesInListOrder(found, text == kListEverythingCode);
}

} // namespace tamsel
