#pragma once

#include "bench/ui/startup_runs.h"

#include <ostream>

namespace tamsel::bench::ui {

// Prints the medians of the program's starts beside the bare window's: the
// start-up time ratio and the resident memory difference, with PASS or MISS.
void PrintStartupReport(std::ostream& out, const ProgramRuns& program, const ProgramRuns& bare);

} // namespace tamsel::bench::ui
