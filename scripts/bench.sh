#!/usr/bin/env bash
# Builds every benchmark program in a Release tree (build-bench/) and runs
# them: the core search benchmarks with their report (Related and Contain
# against memmem, the list-everything, Exact and Sounds Like times), the
# Sounds Like recall and list-length figures (extra arguments go to that
# executable, for example --benchmark_filter=SoundsLike), then the desktop
# program's, offscreen: the result list filled and painted, the popularity
# trend lines, chart and memory, and the start-up time and memory beside a
# bare Qt window (TAMSEL_STARTUP_RUNS starts of each, default 10), offscreen
# and then on an X server (Xvfb) with the real X11 platform.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh xvfb xauth

cmake --preset bench >/dev/null
cmake --build --preset bench
runs="${TAMSEL_STARTUP_RUNS:-10}"
build-bench/bench/tamsel_bench --benchmark_min_time=0.2 "$@"
echo
build-bench/bench/tamsel_popularity_filter_bench
echo
build-bench/bench/ui/tamsel_ui_bench --benchmark_min_time=0.2
echo
build-bench/bench/ui/tamsel_popularity_bench
echo
build-bench/bench/ui/tamsel_startup_bench --runs "$runs"
echo
xvfb-run -a -s "-screen 0 1280x1024x24" build-bench/bench/ui/tamsel_startup_bench --runs "$runs" --platform xcb
