#pragma once

#include "bench/timing_reporter.h"

#include <ostream>

// Two people's lists of 100,000 names each laid side by side, once read and
// from the bytes of both files, beside a baseline of the same size (a plain
// sort of both lists' lines). Half that size too, so that the report shows
// how the time grows.
namespace tamsel::bench {

void RegisterShortlistCompareBenchmarks();

void PrintShortlistCompareReport(std::ostream& out, const Timings& timings);

} // namespace tamsel::bench
