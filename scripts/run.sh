#!/usr/bin/env bash
# Builds the programs and runs them on an example.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target tamsel-lookup
echo '$ tamsel-lookup search --method related ann --count'
build/cli/tamsel-lookup search --method related ann --count
echo '$ tamsel-lookup meaning "Aadi [1]"'
build/cli/tamsel-lookup meaning "Aadi [1]"
