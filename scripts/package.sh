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
# The package preset takes Debian's flags from these two.
TAMSEL_PACKAGE_CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
TAMSEL_PACKAGE_LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export TAMSEL_PACKAGE_CXXFLAGS TAMSEL_PACKAGE_LDFLAGS
cmake --preset package "${launcher[@]}" >/dev/null
cmake --build --preset package
rm -f build-package/tamsel_*.deb
(cd build-package && cpack -G DEB >/dev/null)
ls build-package/tamsel_*.deb
