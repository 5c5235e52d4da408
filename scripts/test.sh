#!/usr/bin/env bash
# Builds everything and runs every test:
#   0. the format of every C++ file against .clang-format;
#   1. the whole suite built with clang, AddressSanitizer and
#      UndefinedBehaviorSanitizer (leaks included), in build-asan/;
#   2. each fuzz target over its checked-in seed corpus, in build-fuzz/;
#   3. the Debian package, built in build-package/ and checked: its files,
#      lintian, and its tamsel-lookup run as an ordinary user from a
#      temporary root;
#   4. the whole suite of the release build, in build/;
#   5. the Windows build (scripts/windows.sh --test): both programs and
#      every test not POSIX by nature cross-built with mingw-w64 against Qt
#      for Windows (built once into a cache outside the checkout by
#      scripts/windows-qt.sh), the tests run under Wine, then the installer
#      and the zip packed and the installer tested under Wine.
# Each tree is a preset of CMakePresets.json; the release and sanitizer trees
# treat every compiler warning as an error.
# Any failure or sanitizer report stops the script with a non-zero status.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh clang libclang-rt-dev g++-mingw-w64-x86-64-posix ccache
export QT_QPA_PLATFORM=offscreen
# Five build trees compile much the same sources: ccache lets them, and the
# next run from any clone, share the work.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
jobs="$(nproc)"

# Tests that run a program as an ordinary user must not count on reaching the
# build trees: as root, every suite runs from a checkout only root can enter.
if [ "$(id -u)" = 0 ]; then
    checkout_mode="$(stat -c %a .)"
    trap 'chmod "$checkout_mode" .' EXIT
    chmod 700 .
fi

# Runs ctest with its output in a log; shows its summary, or the whole log
# when a test fails.
run_logged() {
    local log="$1"
    shift
    if ! "$@" >"$log" 2>&1; then
        cat "$log"
        return 1
    fi
    grep -E "tests passed|Total Test time" "$log"
}

echo "== 0. Format: every C++ file as .clang-format has it"
bash scripts/check-format.sh

echo "== 1. Sanitizer build (clang): every test under ASan and UBSan"
cmake --preset asan >/dev/null
cmake --build --preset asan
run_logged build-asan/ctest.log ctest --preset asan -j"$jobs"

echo "== 2. Fuzz targets over their seed corpora"
bash scripts/build-fuzzers.sh
run_logged build-fuzz/ctest.log ctest --preset fuzz -j"$jobs"

echo "== 3. Debian package: build and check"
bash scripts/package.sh
bash scripts/check-package.sh

echo "== 4. Release build: every test"
cmake --preset release >/dev/null
cmake --build --preset release
ctest --preset release -j"$jobs"

echo "== 5. Windows: cross build with Qt for Windows, tests under Wine, installer"
bash scripts/windows.sh --test
