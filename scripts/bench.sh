#!/usr/bin/env bash
# Builds the benchmarks in a Release tree (build-bench/) and runs them. The
# run ends with the ratio report; extra arguments go to the benchmark
# executable (for example --benchmark_filter=Contain).
set -euo pipefail
cd "$(dirname "$0")/.."

install_missing_packages() {
    local missing= p SUDO=
    for p in cmake g++ ninja-build libbenchmark-dev libgtest-dev qt6-base-dev; do
        dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
    done
    [ -n "$missing" ] || return 0
    [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get update && $SUDO apt-get install -y $missing
}

if [ -f scripts/install-deps.sh ]; then
    source scripts/install-deps.sh
else
    install_missing_packages
fi

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTAMSEL_BUILD_TESTS=OFF -DTAMSEL_BUILD_BENCHMARKS=ON
cmake --build build-bench --target tamsel_bench
build-bench/bench/tamsel_bench --benchmark_min_time=0.2 "$@"
