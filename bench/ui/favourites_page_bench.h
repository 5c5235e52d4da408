#pragma once

#include "bench/timing_reporter.h"

#include <memory>
#include <ostream>

namespace tamsel::bench::ui {

struct FavouritesWindow;

// The window the Favourites page benchmarks open, made at their first run
// (writing its file takes a while) and destroyed with this object, which
// must go before the application object does.
class FavouritesPageFixture {
public:
    FavouritesPageFixture();
    ~FavouritesPageFixture();

    FavouritesWindow& Window();

private:
    std::unique_ptr<FavouritesWindow> window_;
};

// Opening the Favourites page (which reads the file again) on a favourites
// file of 100,000 shuffled names, until the list is painted, beside reading
// the same file alone.
void RegisterFavouritesPageBenchmarks(FavouritesPageFixture& fixture);

void PrintFavouritesPageReport(std::ostream& out, const Timings& timings);

} // namespace tamsel::bench::ui
