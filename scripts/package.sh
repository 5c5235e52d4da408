#!/usr/bin/env bash
# Builds the Debian package build-package/tamsel_<version>_<arch>.deb: the two
# programs with Debian's hardening flags, installed under /usr, dependencies
# found by dpkg-shlibdeps. The build folder is kept, so a second run only
# rebuilds what changed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh dpkg-dev
# Every hardening Debian knows, binding at start-up included.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DTAMSEL_BUILD_TESTS=OFF -DTAMSEL_BUILD_BENCHMARKS=OFF "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build-package
rm -f build-package/tamsel_*.deb
(cd build-package && cpack -G DEB >/dev/null)
ls build-package/tamsel_*.deb
