#pragma once

#include "core/search.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string_view>

// The bodies of the benchmarks; registration.cpp gives them their texts.
namespace tamsel::bench {

// One Search with default options; counter "found" is the result size.
void RunSearch(benchmark::State& state, SearchMethod method, std::string_view text);

// The plain-scan floor: counts the matches of `text` in one contiguous
// buffer of lowered texts, with std::string_view::find, or with memmem
// gathering the hits in a vector.
using CountMatches = std::size_t (*)(std::string_view texts, std::string_view text);
std::size_t CountWithFind(std::string_view texts, std::string_view text);
std::size_t CountWithMemmem(std::string_view texts, std::string_view text);
void RunScan(benchmark::State& state, CountMatches count, std::string_view texts, std::string_view text);

// The same zero-separated buffers the search reads.
std::string_view AllLoweredNames();
std::string_view AllLoweredMeanings();

void RunLookup(benchmark::State& state, std::string_view shownName);

// The other spellings the line beside a meaning shows for a dictionary name.
void RunSpellingsLine(benchmark::State& state, std::string_view entryName);

} // namespace tamsel::bench
