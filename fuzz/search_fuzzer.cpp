// Any text, any method, any options: the search finds exactly the names a
// plain scan of every entry finds, in list order.
//
// Input: byte 0 the method, byte 1 the gender switches, byte 2 the origin
// switches, the rest the search text.
#include "core/name_order.h"
#include "core/name_tables.h"
#include "core/search.h"
#include "core/search_options.h"
#include "core/text_rules.h"
#include "reference_filter.h"
#include "require.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tamsel;
using test::BuildSearchFilter;
using test::MatchesFilter;
using test::SearchFilter;

using fuzz::Require;

// The input picks one of 8 gender and 5 origin settings.
constexpr std::size_t kGenderSettings = 8;
constexpr std::size_t kOriginSettings = 5;

SearchOptions OptionsOf(std::size_t genders, std::size_t origins)
{
    SearchOptions options;
    options.BoyOn = genders & 1;
    options.GirlOn = genders & 2;
    options.BoyGirlOn = genders & 4;
    for (std::size_t i = 0; i < options.CategoryOn.size(); ++i)
        options.CategoryOn[i] = ((origins + i) % kOriginSettings) != 0;
    return options;
}

// The reference filter test, remembered per setting and entry: it is slow,
// and short texts hold thousands of entries.
struct KnownAnswers {
    SearchFilter Filter;
    std::vector<std::int8_t> Passes; // -1 until asked
};

bool PassesFilter(std::size_t genders, std::size_t origins, std::size_t entry)
{
    static KnownAnswers known[kGenderSettings][kOriginSettings];
    KnownAnswers& answers = known[genders][origins];
    if (answers.Passes.empty()) {
        answers.Filter = BuildSearchFilter(OptionsOf(genders, origins));
        answers.Passes.assign(AllEntries().size(), -1);
    }
    std::int8_t& passes = answers.Passes[entry];
    if (passes < 0)
        passes = MatchesFilter(answers.Filter.SearchTags, answers.Filter.SearchCategories, AllEntries()[entry]);
    return passes == 1;
}

// Every entry's lowered name, or lowered meaning, one after another with a
// zero byte behind each; built once from the entries themselves.
struct LoweredTexts {
    std::string All;
    std::vector<std::size_t> Starts; // one per entry, then the end of All
};

LoweredTexts LowerAll(std::string_view NameEntry::*text)
{
    LoweredTexts lowered;
    for (const NameEntry& entry : AllEntries()) {
        lowered.Starts.push_back(lowered.All.size());
        lowered.All += LowerAscii(entry.*text);
        lowered.All += '\0';
    }
    lowered.Starts.push_back(lowered.All.size());
    return lowered;
}

const LoweredTexts& TextsSearched(SearchMethod method)
{
    static const LoweredTexts names = LowerAll(&NameEntry::Name);
    static const LoweredTexts meanings = LowerAll(&NameEntry::Meaning);
    return method == SearchMethod::Contain ? meanings : names;
}

// A plain byte loop left out of the fuzzer's instrumentation: through
// memcmp every candidate would stop in libFuzzer's comparison hook, and the
// scan would cost many times the search it checks. Raw pointers, as calls
// into instrumented code would not be inlined here.
__attribute__((no_sanitize("coverage", "address", "undefined"))) std::size_t
FindIn(const char* texts, std::size_t textsSize, const char* text, std::size_t textSize, std::size_t from)
{
    for (std::size_t at = from; at + textSize <= textsSize; ++at) {
        std::size_t same = 0;
        while (same < textSize && texts[at + same] == text[same])
            ++same;
        if (same == textSize)
            return at;
    }
    return std::string_view::npos;
}

std::size_t FindFrom(std::string_view texts, std::string_view text, std::size_t from)
{
    return FindIn(texts.data(), texts.size(), text.data(), text.size(), from);
}

// The entries whose own text holds `lowered` (at its start for Exact); one
// pass over all texts, the matches ascending.
std::vector<std::size_t> EntriesHolding(std::string_view lowered, SearchMethod method)
{
    const LoweredTexts& texts = TextsSearched(method);
    std::vector<std::size_t> entries;
    std::size_t entry = 0;
    for (std::size_t at = FindFrom(texts.All, lowered, 0); at != std::string_view::npos;
         at = FindFrom(texts.All, lowered, at + 1)) {
        while (texts.Starts[entry + 1] <= at)
            ++entry;
        const bool inside = at + lowered.size() < texts.Starts[entry + 1];
        const bool placed = method != SearchMethod::Exact || at == texts.Starts[entry];
        if (inside && placed && (entries.empty() || entries.back() != entry))
            entries.push_back(entry);
    }
    return entries;
}

// The names found, as the entries' own texts: equal names of different
// entries stay apart.
std::vector<const char*> ScanAll(std::string_view text, SearchMethod method, std::size_t genders, std::size_t origins)
{
    std::vector<const char*> names;
    if (text.empty())
        return names;
    const auto entries = AllEntries();
    for (std::size_t n : EntriesHolding(LowerAscii(text), method)) {
        if (PassesFilter(genders, origins, n))
            names.push_back(entries[n].Name.data());
    }
    if (text == kListEverythingCode) {
        for (const NameEntry& entry : entries)
            names.push_back(entry.Name.data());
    }
    std::ranges::sort(names);
    return names;
}

std::vector<const char*> SortedStarts(const std::vector<std::string_view>& names)
{
    std::vector<const char*> starts;
    for (std::string_view name : names)
        starts.push_back(name.data());
    std::ranges::sort(starts);
    return starts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const auto method = static_cast<SearchMethod>(data[0] % 3);
    const std::size_t genders = data[1] % kGenderSettings;
    const std::size_t origins = data[2] % kOriginSettings;
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);
    const auto names = Search(text, method, OptionsOf(genders, origins));
    Require(std::ranges::is_sorted(names, NameOrderLess{}));
    Require(SortedStarts(names) == ScanAll(text, method, genders, origins));
    return 0;
}
