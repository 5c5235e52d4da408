#include "bench/runners.h"

#include "core/name_data.h"

#include <cstring>

namespace tamsel::bench {

std::size_t CountWithFind(std::string_view texts, std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = texts.find(text); at != std::string_view::npos; at = texts.find(text, at + text.size()))
        ++count;
    return count;
}

std::size_t CountWithMemmem(std::string_view texts, std::string_view text)
{
    std::size_t count = 0;
    const char* from = texts.data();
    const char* const end = texts.data() + texts.size();
    while (const void* hit = memmem(from, static_cast<std::size_t>(end - from), text.data(), text.size())) {
        ++count;
        from = static_cast<const char*>(hit) + text.size();
    }
    return count;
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
    return {data::kLoweredNames, data::kLoweredNameOffset[data::kEntryCount]};
}

std::string_view AllLoweredMeanings()
{
    return {data::kLoweredMeanings, data::kLoweredMeaningOffset[data::kEntryCount]};
}

} // namespace tamsel::bench
