#!/usr/bin/env bash
# Configures build-fuzz/ with clang and builds every libFuzzer target
# (fuzz/*_fuzzer.cpp, gathered by fuzz/CMakeLists.txt). Used by
# scripts/fuzz.sh and scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian's clang and the sanitizer and libFuzzer runtime of that same version.
bash scripts/install-deps.sh clang libclang-rt-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
