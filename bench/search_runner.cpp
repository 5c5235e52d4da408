/*
 * Times whole searches, including the release of each returned list at the end of its iteration,
 * and reports the size of the last one.
 */
#include "bench/runners.h"

#include <vector>

namespace tamsel::bench {

void RunSearch(benchmark::State& state, SearchMethod method, std::string_view text)
{
    const SearchOptions options;
    std::size_t found = 0;
    for (auto _ : state) {
        std::vector<std::string_view> names = Search(text, method, options);
        found = names.size();
        benchmark::DoNotOptimize(names.data());
        benchmark::ClobberMemory();
    }
    state.counters["found"] = static_cast<double>(found);
}

} // namespace tamsel::bench
