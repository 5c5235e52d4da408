// Runs the benchmarks and ends with the ratio report. Google Benchmark's
// flags (--benchmark_filter, --benchmark_min_time, ...) work as usual; the
// exit code is 0 whether or not the targets are met.
#include "bench/big_lists_bench.h"
#include "bench/name_pool_bench.h"
#include "bench/ratio_report.h"
#include "bench/registration.h"
#include "bench/shortlist_compare_bench.h"
#include "bench/timing_reporter.h"
#include "sound_family_figures.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    // The child's side of the peak measurement: PeakBytesInChild starts this program again with
    // this argument, a folder and a file name. It is tested before the library sees the arguments,
    // so the child runs no benchmarks and prints only its one figure.
    if (argc == 4 && argv[1] == tamsel::bench::kPoolPeakArgument)
        return tamsel::bench::MeasurePoolPeak(argv[2], argv[3]);
    // Initialize takes the library's own flags out of argv, so whatever is left over is unknown
    // and ends the program.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    tamsel::bench::RegisterAllBenchmarks();
    tamsel::bench::RegisterNamePoolBenchmarks();
    tamsel::bench::RegisterBigListBenchmarks();
    tamsel::bench::RegisterShortlistCompareBenchmarks();

    // Colour only on a terminal, so that redirected output holds no escape codes.
    tamsel::bench::TimingReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                                 : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::cout.flush();
    // The reports read what the reporter gathered, so they have to follow the run.
    tamsel::bench::PrintRatioReport(std::cout, reporter.Times());
    tamsel::bench::PrintNamePoolReport(std::cout, reporter.Times());
    tamsel::bench::PrintBigListReport(std::cout, reporter.Times());
    tamsel::bench::PrintShortlistCompareReport(std::cout, reporter.Times());
    std::cout << '\n';
    tamsel::test::PrintSoundFamilyFigures(std::cout, tamsel::test::MeasureSoundFamilies(tamsel::test::ReadSoundFamilies(
                                                         tamsel::test::SoundFamiliesPath())));
    benchmark::Shutdown();
    return 0;
}
