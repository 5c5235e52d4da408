#!/usr/bin/env bash
# Tests the Windows installer under Wine, as a user meets it: installed
# silently into a folder of our choice in a fresh Wine prefix, its
# tamsel-lookup.exe finds the 123 names that begin with "ann", its tamsel.exe
# opens its window on a display and quits cleanly, and its uninstaller
# removes it again. Usage: scripts/windows-installer-test.sh <installer.exe>
set -euo pipefail
installer="$(realpath "$1")"

scratch="$(mktemp -d)"
trap 'WINEPREFIX="$scratch/prefix" wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
folder='C:\Tamsel Test'
unix_folder="$WINEPREFIX/drive_c/Tamsel Test"

# Every Wine call has a time limit: a Windows program without a display can
# spin instead of failing.
wine_run() {
    timeout --kill-after=10 300 wine "$@"
}
fail() {
    echo "installer test: $*" >&2
    exit 1
}

echo "-- silent install into \"$folder\""
# As a user types it: /D= last and unquoted, spaces and all. Wine quotes
# every argument with a space, which NSIS would not take for /D=, so the
# command line goes through a batch file.
wine_run wineboot -i >/dev/null 2>&1
wineserver -w
printf '@"%s" /S /D=%s\r\n' "$(winepath -w "$installer" 2>/dev/null)" "$folder" >"$WINEPREFIX/drive_c/install.bat"
wine_run cmd /c 'C:\install.bat'
wineserver -w
if [ ! -f "$unix_folder/tamsel.exe" ] || [ ! -f "$unix_folder/tamsel-lookup.exe" ]; then
    fail "programs not installed"
fi
[ -f "$unix_folder/platforms/qwindows.dll" ] || fail "the windows platform plugin is missing"
find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Tamsel.lnk' | grep -q . || fail "no Start menu entry"

echo "-- installed tamsel-lookup.exe search ann --count"
count="$(wine_run "$unix_folder/tamsel-lookup.exe" search ann --count | tr -d '\r')"
[ "$count" = "123" ] || fail "tamsel-lookup printed \"$count\", not 123"
echo "$count"

echo "-- installed tamsel.exe opens its window and quits"
# The donate dialog would greet a first start; the user's answer "not at
# start" is in the registry, as the dialog leaves it.
wine_run reg add 'HKCU\Software\Korvel\Support' /v 27 /t REG_SZ /d 0 /f >/dev/null
# Wine's desktop process started without a display above; the window
# needs one started on the Xvfb display.
wineserver -k || true
wineserver -w
TAMSEL_EXIT_AFTER_SHOW=1 timeout --kill-after=10 300 xvfb-run -a wine "$unix_folder/tamsel.exe" ||
    fail "tamsel.exe did not open its window and quit cleanly"
wine_run reg query 'HKCU\Software\Korvel' /v 27 | tr -d '\r' | grep -qF 'C:\Tamsel Test\tamsel.exe' ||
    fail "tamsel.exe did not record its path in the registry"

echo "-- silent uninstall"
wine_run "$unix_folder/Uninstall.exe" /S
wineserver -w
if [ -e "$unix_folder/tamsel.exe" ] || [ -e "$unix_folder/tamsel-lookup.exe" ]; then
    fail "uninstaller left the programs"
fi
! find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Tamsel.lnk' | grep -q . || fail "uninstaller left the Start menu entry"
echo "installer test passed: $(du -h "$installer" | cut -f1) installer"
