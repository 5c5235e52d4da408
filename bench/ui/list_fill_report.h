#pragma once

#include "bench/timing_reporter.h"

#include <ostream>

namespace tamsel::bench::ui {

// Prints each list case filled and painted against the target time, with its
// ratio to the search alone measured in the same run.
void PrintListFillReport(std::ostream& out, const Timings& timings);

} // namespace tamsel::bench::ui
