/*
 * Times looking up a dictionary name and finding the nearest other spellings of one, keeping the
 * results from being optimised away and reporting a "found" counter.
 */
#include "bench/runners.h"

#include "core/name_tables.h"
#include "core/sounds_like.h"

#include <cstdint>
#include <vector>

namespace tamsel::bench {

void RunLookup(benchmark::State& state, std::string_view shownName)
{
    // Checked once outside the loop, so that a missing name is an error and not a timing of failed
    // lookups.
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

void RunSpellingsLine(benchmark::State& state, std::string_view entryName)
{
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<std::uint32_t> spellings = NearestOtherSpellings(entryName, 6);
        found = spellings.size();
        benchmark::DoNotOptimize(spellings.data());
    }
    state.counters["found"] = static_cast<double>(found);
}

} // namespace tamsel::bench
