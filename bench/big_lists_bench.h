#pragma once

#include "bench/timing_reporter.h"

#include <ostream>

// Work that grows with the user's own lists: loading a favourites file of
// half a million names, and merging the name lists of two Name folders of
// 20,000 lists each. Each is timed beside a baseline of the same size (a
// plain sort of the names, a listing of the two folders).
namespace tamsel::bench {

void RegisterBigListBenchmarks();

void PrintBigListReport(std::ostream& out, const Timings& timings);

} // namespace tamsel::bench
