#!/usr/bin/env bash
# Configures build-fuzz/ with clang and builds every libFuzzer target
# (fuzz/*_fuzzer.cpp, gathered by fuzz/CMakeLists.txt). Used by
# scripts/fuzz.sh and scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian's clang and the sanitizer and libFuzzer runtime of that same version.
bash scripts/install-deps.sh clang libclang-rt-dev
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAMSEL_BUILD_FUZZERS=ON -DTAMSEL_BUILD_DESKTOP=OFF -DTAMSEL_BUILD_BENCHMARKS=OFF -DTAMSEL_BUILD_TESTS=ON \
    >/dev/null
cmake --build build-fuzz --target tamsel_fuzzers
