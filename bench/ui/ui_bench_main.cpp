// Runs the list-fill benchmarks in a shown main window, offscreen, and ends
// with their report. Google Benchmark's flags work as usual; the exit code is
// 0 whether or not the targets are met.
#include "bench/timing_reporter.h"
#include "bench/ui/favourites_page_bench.h"
#include "bench/ui/list_fill_bench.h"
#include "bench/ui/list_fill_report.h"
#include "bench/ui/list_fill_window.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    tamsel::bench::ui::ListFillWindow window;
    tamsel::bench::ui::RegisterListFillBenchmarks(window);
    tamsel::bench::ui::FavouritesPageFixture favourites;
    tamsel::bench::ui::RegisterFavouritesPageBenchmarks(favourites);
    tamsel::bench::TimingReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                                 : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::cout.flush();
    tamsel::bench::ui::PrintListFillReport(std::cout, reporter.Times());
    tamsel::bench::ui::PrintFavouritesPageReport(std::cout, reporter.Times());
    benchmark::Shutdown();
    return 0;
}
