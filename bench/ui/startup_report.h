#pragma once

#include "bench/ui/startup_runs.h"

#include <ostream>

namespace tamsel::bench::ui {

// Prints the medians of the program's starts beside the bare window's on
// one window platform: the ratios of the start-up's real time, processor
// time and time from main(), and the resident memory difference, each with
// PASS or MISS. The bare window with text is a reference without a target:
// its time from main() beside the bare window's is the font system's first
// use, which any window showing text pays before its first paint.
void PrintStartupReport(std::ostream& out, const QString& platform, const ProgramRuns& program, const ProgramRuns& bare,
                        const ProgramRuns& bareWithText);

} // namespace tamsel::bench::ui
