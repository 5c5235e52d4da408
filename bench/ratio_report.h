#pragma once

#include "bench/timing_reporter.h"

#include <ostream>

namespace tamsel::bench {

// Prints the searches against their plain-scan floors and the absolute
// times against their targets, each with PASS or MISS, all on real time.
// Benchmarks left out of the run show as n/a.
void PrintRatioReport(std::ostream& out, const Timings& timings);

} // namespace tamsel::bench
