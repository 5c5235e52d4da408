#!/usr/bin/env bash
# Configures build-fuzz/ with clang and builds every libFuzzer target
# (fuzz/*_fuzzer.cpp). Used by scripts/fuzz.sh and scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh clang libclang-rt-14-dev
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAMSEL_BUILD_FUZZERS=ON -DTAMSEL_BUILD_DESKTOP=OFF -DTAMSEL_BUILD_BENCHMARKS=OFF -DTAMSEL_BUILD_TESTS=ON \
    >/dev/null

targets=()
for source in fuzz/*_fuzzer.cpp; do
    targets+=("$(basename "$source" .cpp)")
done
cmake --build build-fuzz --target "${targets[@]}"
