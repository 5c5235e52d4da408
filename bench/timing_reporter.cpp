/*
 * Passes runs on to the console output and keeps one time per benchmark name for the reports.
 */
#include "bench/timing_reporter.h"

namespace tamsel::bench {
namespace {

Timing PerIteration(const benchmark::BenchmarkReporter::Run& run)
{
    const double iterations = static_cast<double>(run.iterations);
    return {run.real_accumulated_time * 1e9 / iterations, run.cpu_accumulated_time * 1e9 / iterations};
}

} // namespace

void TimingReporter::ReportRuns(const std::vector<Run>& runs)
{
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Leaves out aggregates such as means, failed runs, and runs without iterations, which
        // PerIteration would divide by.
        if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
            continue;
        const Timing timing = PerIteration(run);
        // function_name leaves out the suffixes flags may add (repeats, min time).
        const auto [slot, added] = timings_.emplace(run.run_name.function_name, timing);
        // Both times are replaced together, so the CPU time belongs to the repetition with the
        // least real time.
        if (!added && timing.RealNs < slot->second.RealNs)
            slot->second = timing;
    }
}

} // namespace tamsel::bench
