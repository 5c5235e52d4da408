#pragma once

#include "bench/timing_reporter.h"

#include <ostream>
#include <string_view>

// The category-file generator on the largest lists it accepts: the time of
// one Generate (read, pool, draw 300) and the peak memory of a fresh process
// doing the same, as a ratio of the bytes of the list.
namespace tamsel::bench {

// The argument that makes the benchmark program measure one Generate in
// its own process: followed by the list's folder and file name, it prints
// the process's peak resident bytes.
constexpr std::string_view kPoolPeakArgument = "--measure-pool-peak";
int MeasurePoolPeak(const char* folder, const char* fileName);

void RegisterNamePoolBenchmarks();

// Peak memory and time of each list against the targets.
void PrintNamePoolReport(std::ostream& out, const Timings& timings);

} // namespace tamsel::bench
