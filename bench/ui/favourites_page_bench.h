#pragma once

#include "bench/timing_reporter.h"

#include <ostream>

namespace tamsel::bench::ui {

// Opening the Favourites page (which reads the file again) on a favourites
// file of 100,000 shuffled names, until the list is painted, beside reading
// the same file alone.
void RegisterFavouritesPageBenchmarks();

void PrintFavouritesPageReport(std::ostream& out, const Timings& timings);

} // namespace tamsel::bench::ui
