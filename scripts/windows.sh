#!/usr/bin/env bash
# Builds Tamsel for 64-bit Windows on Linux, in build-windows/ (the "windows"
# preset): tamsel.exe and tamsel-lookup.exe cross-built with mingw-w64
# against Qt for Windows (built once by scripts/windows-qt.sh into a cache),
# the libraries they load beside them, then packed by CPack:
#   build-windows/tamsel-<version>-win64.exe   the installer (NSIS)
#   build-windows/tamsel-<version>-win64.zip   the portable folder
# Usage: scripts/windows.sh [--test]
#   --test  also runs the test programs under Wine and tests the installer
#           (scripts/windows-installer-test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

run_tests=false
[ "${1:-}" = "--test" ] && run_tests=true

bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix qt6-base-dev-tools libgtest-dev nsis wine64 xvfb xauth
export TAMSEL_WINDOWS_QT
TAMSEL_WINDOWS_QT="$(bash scripts/windows-qt.sh | tail -n 1)"

"$TAMSEL_WINDOWS_QT/bin/qt-cmake" --preset windows >/dev/null
nice -n 5 cmake --build --preset windows
if $run_tests; then
    # The window tests draw on the real Windows platform, so Wine needs a
    # display. Each test program gets its own display and its own copy of the
    # build's Wine prefix (wine-run.sh), so they run at once without taking
    # each other's keyboard focus; the prefix is made first, once.
    # shellcheck disable=SC2016 # $PWD is the inner shell's
    xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
        ./build-windows/wine-run.sh wineboot -i >/dev/null 2>&1 &&
        WINEPREFIX="$PWD/build-windows/wine-prefix" wineserver -w' >build-windows/ctest.log 2>&1 ||
        { cat build-windows/ctest.log; exit 1; }
    TAMSEL_WINE_ISOLATED=1 ctest --preset windows -j"${TAMSEL_WINDOWS_TEST_JOBS:-4}" >>build-windows/ctest.log 2>&1 ||
        { cat build-windows/ctest.log; exit 1; }
    grep -E "tests passed|Total Test time" build-windows/ctest.log
fi

rm -f build-windows/tamsel-*-win64.exe build-windows/tamsel-*-win64.zip
(cd build-windows && cpack >/dev/null)
ls -l build-windows/tamsel-*-win64.exe build-windows/tamsel-*-win64.zip

if $run_tests; then
    bash scripts/windows-installer-test.sh build-windows/tamsel-*-win64.exe
fi
