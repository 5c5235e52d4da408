#pragma once

namespace tamsel::bench {

// Adds every benchmark to Google Benchmark's registry. Each search runs
// right before its plain-scan baselines, so that a ratio compares runs made
// under the same machine load.
void RegisterAllBenchmarks();

} // namespace tamsel::bench
