#!/usr/bin/env bash
# Checks that every C++ file of the repository is formatted as .clang-format
# says; prints the files that are not and fails. `clang-format -i <file>`
# mends one.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh clang-format
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${files[@]}" 2>/dev/null; then
    echo "Not formatted as .clang-format says (clang-format -i <file> mends it):" >&2
    for file in "${files[@]}"; do
        clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || echo "  $file" >&2
    done
    exit 1
fi
echo "${#files[@]} C++ files formatted"
