/*
 * The plain scans that searches are measured against, and the loop that times either one over a
 * whole buffer.
 */
#include "bench/runners.h"

#include "core/name_data.h"

#include <cstring>
#include <vector>

namespace tamsel::bench {

std::size_t CountWithFind(std::string_view texts, std::string_view text)
{
    std::size_t count = 0;
    // Going on after the whole hit counts matches that do not overlap, as the memmem scan does:
    // "aa" is found twice in "aaaa".
    for (std::size_t at = texts.find(text); at != std::string_view::npos; at = texts.find(text, at + text.size()))
        ++count;
    return count;
}

// The hits are kept in a vector, as a search keeps what it finds.
std::size_t CountWithMemmem(std::string_view texts, std::string_view text)
{
    std::vector<const char*> hits;
    const char* from = texts.data();
    const char* const end = texts.data() + texts.size();
    while (const void* hit = memmem(from, static_cast<std::size_t>(end - from), text.data(), text.size())) {
        hits.push_back(static_cast<const char*>(hit));
        from = hits.back() + text.size();
    }
    benchmark::DoNotOptimize(hits.data());
    return hits.size();
}

void RunScan(benchmark::State& state, CountMatches count, std::string_view texts, std::string_view text)
{
    std::size_t matches = 0;
    for (auto _ : state) {
        matches = count(texts, text);
        benchmark::DoNotOptimize(matches);
    }
    state.counters["found"] = static_cast<double>(matches);
}

std::string_view AllLoweredNames()
{
    // The offset one past the last entry is the length of the whole buffer. It has to be given, as
    // a length taken from the first zero would end at the first name.
    return {data::kLoweredNames, data::kLoweredNameOffset[data::kEntryCount]};
}

std::string_view AllLoweredMeanings()
{
    return {data::kLoweredMeanings, data::kLoweredMeaningOffset[data::kEntryCount]};
}

} // namespace tamsel::bench
