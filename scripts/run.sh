#!/usr/bin/env bash
# Builds the desktop program and tamsel-lookup, then starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target tamsel tamsel-lookup

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to show the window on; here is tamsel-lookup instead:"
    echo '$ tamsel-lookup search --method related ann --count'
    build/cli/tamsel-lookup search --method related ann --count
    echo '$ tamsel-lookup meaning "Aadi [1]"'
    build/cli/tamsel-lookup meaning "Aadi [1]"
    exit 0
fi
exec build/app/tamsel
