#include "bench/runners.h"

#include "core/name_tables.h"

namespace tamsel::bench {

void RunLookup(benchmark::State& state, std::string_view shownName)
{
    if (FindEntryOfName(shownName) == nullptr) {
        state.SkipWithError("the name is not in the dictionary");
        return;
    }
    for (auto _ : state) {
        const NameEntry* entry = FindEntryOfName(shownName);
        benchmark::DoNotOptimize(entry);
    }
    state.counters["found"] = 1;
}

} // namespace tamsel::bench
