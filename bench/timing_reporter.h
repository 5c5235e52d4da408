#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace tamsel::bench {

// Per-iteration times of one benchmark, in nanoseconds.
struct Timing {
    double RealNs = 0;
    double CpuNs = 0;
};

using Timings = std::map<std::string, Timing>;

// The console output of Google Benchmark, plus the times of every benchmark
// run, kept for the ratio report.
class TimingReporter : public benchmark::ConsoleReporter {
public:
    using benchmark::ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override;

    // By benchmark name; with repetitions, the fastest repetition.
    const Timings& Times() const noexcept { return timings_; }

private:
    Timings timings_;
};

} // namespace tamsel::bench
