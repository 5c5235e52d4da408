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
# Two people's shortlists, rated: a line of one tab per star below a name.
mkdir -p "$config/data/Korvel/Tamsel"
printf 'Anna [2]\n\t\t\t\t\nCara\n\t\t\nElla\n\t\t\t\t\t\nJoel\n\t\nLiam\n\t\t\t\nMaya\n\t\t\t\nNoah\nOscar\n\t\t\nRuby\n\t\n' \
    > "$config/data/Korvel/Tamsel/Favourites.txt"
printf 'anna\n\t\t\t\t\t\nElla\n\t\t\t\nFreya\n\t\t\t\t\nIsla\n\t\nLiam\n\t\t\nLuca\n\t\t\t\nMaya\n\t\nTheo\n\t\t\t\t\n' \
    > "$config/Their Favourites.txt"

XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$config/data" QT_QPA_PLATFORM=offscreen TAMSEL_SCREENSHOTS="$out" \
    TAMSEL_SCREENSHOT_THEIRS="$config/Their Favourites.txt" \
    timeout 120 build/app/tamsel
