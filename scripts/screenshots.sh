#!/usr/bin/env bash
# Builds the desktop program, starts it offscreen and lets it picture
# itself: the dictionary page with a search result, the name generator after
# generating and the search options, as PNG files in docs/ (or the folder
# given). Run it again whenever the look changes.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-docs}")"

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target tamsel

# A settings folder of its own, with the donate dialog switched off so that
# nothing waits for a click; the user's own settings and favourites stay
# untouched.
config="$(mktemp -d)"
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/Korvel" "$out"
printf '[Software]\nKorvel\\Support\\27=0\n' > "$config/Korvel/registry.ini"

XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$config/data" QT_QPA_PLATFORM=offscreen TAMSEL_SCREENSHOTS="$out" \
    timeout 120 build/app/tamsel
