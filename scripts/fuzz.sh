#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*_fuzzer.cpp) with clang in build-fuzz/
# and runs each for a while, then prints what each run did.
# Usage: scripts/fuzz.sh [seconds-per-target]   (default 60)
#
# Each target starts from a fresh copy of its seed corpus, fuzz/corpus/<target>,
# in build-fuzz/corpus/<target>; the inputs it adds stay there until the next
# run. Inputs that crash or break an invariant are written to
# build-fuzz/artifacts/ and make the script fail. Whoever fixes such a fault
# copies the input into fuzz/corpus/<target>/ by hand, so that the regression
# run (ctest -L fuzz) keeps trying it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "Usage: scripts/fuzz.sh [seconds-per-target]" >&2
    exit 2
fi

bash scripts/build-fuzzers.sh
# The targets are the tests labelled fuzz, one "fuzz.<target>" each.
mapfile -t targets < <(ctest --test-dir build-fuzz -N -L fuzz | sed -n 's/^ *Test *#[0-9]*: fuzz\.//p')
if [ ${#targets[@]} -eq 0 ]; then
    echo "No fuzz targets found in build-fuzz/" >&2
    exit 1
fi

mkdir -p build-fuzz/artifacts build-fuzz/logs
# Undefined behaviour already stops a run; the stack says where it happened.
export UBSAN_OPTIONS="print_stacktrace=1:${UBSAN_OPTIONS:-}"

# The number of inputs a run executed, from its final statistics or, when a
# crash cut those short, from its last progress line.
executions_of() {
    local log="$1" count
    count=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$log" | tail -n 1)
    [ -n "$count" ] || count=$(sed -n 's/^#\([0-9]*\).*/\1/p' "$log" | tail -n 1)
    echo "${count:-0}"
}

file_count() {
    find "$1" -maxdepth 1 -type f | wc -l
}

rows=()
failed=0
for target in "${targets[@]}"; do
    corpus="build-fuzz/corpus/$target"
    log="build-fuzz/logs/$target.log"
    rm -rf "$corpus"
    mkdir -p "$corpus"
    # "/." copies the folder's contents, of which there may be none.
    if [ -d "fuzz/corpus/$target" ]; then
        cp -R "fuzz/corpus/$target/." "$corpus/"
    fi
    seeds=$(file_count "$corpus")
    echo "Fuzzing $target for ${seconds} s"
    crashed=0
    "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/artifacts/$target-" "$corpus" >"$log" 2>&1 || crashed=1
    if [ "$crashed" -eq 1 ]; then
        failed=1
        echo "  $target failed; see $log" >&2
        grep -E "^(==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written)" "$log" >&2 || true
    fi
    rows+=("$target $(executions_of "$log") $crashed $(($(file_count "$corpus") - seeds))")
done

echo
printf '%-22s %12s %8s %12s\n' target executions crashes "new inputs"
for row in "${rows[@]}"; do
    # shellcheck disable=SC2086 # the row's four words are the four columns
    printf '%-22s %12s %8s %12s\n' $row
done
exit "$failed"
