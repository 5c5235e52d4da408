#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qt6-base source, with the
# mingw-w64 cross compiler, and installs it into a cache outside the checkout:
#   ${TAMSEL_CACHE:-~/.cache/tamsel}/qt-<Qt version>-mingw64-gcc<major>
# The Qt version is the one of the installed host tools (moc, rcc, uic), which
# the cross build uses. With the cache present the script only prints its
# folder. Prints the folder as its last line; the build log goes to
# <cache>.log. Takes about 25 minutes on 2 cores, or seconds where the shared
# folder holds a packed build of the same recipe (TAMSEL_QT_FROM_SOURCE=1
# builds from source all the same).
set -Eeuo pipefail
cd "$(dirname "$0")/.."
toolchain_source="$PWD/cmake/mingw-w64-x86_64.cmake"

bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix qt6-base-dev-tools ninja-build xz-utils

debian_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"
qt_version="${debian_version%%+*}"
gcc_major="$(x86_64-w64-mingw32-g++-posix -dumpversion)"
gcc_major="${gcc_major%%[.-]*}"
cache_root="${TAMSEL_CACHE:-$HOME/.cache/tamsel}"
prefix="$cache_root/qt-$qt_version-mingw64-gcc$gcc_major"
work="$cache_root/work-qt-$qt_version-mingw64-gcc$gcc_major"
log="$prefix.log"

# Only what Tamsel needs: Core, Gui, Widgets, Network, Test and the windows and
# offscreen platforms. Debian's source lacks the tablet header wintab.h, and
# with OpenGL off the windows platform still needs dynamic GL off.
configure_options=(
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
)
recipe="qt6-base $debian_version; mingw-w64 g++ $gcc_major; ${configure_options[*]}"
stamp="$prefix/tamsel-qt-recipe.txt"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ]; then
    echo "$prefix"
    exit 0
fi

# A Qt built by this script on a machine of the same kind may be packed in the
# project's shared folder beside the checkout (or in $TAMSEL_SHARED_CACHE):
# unpacked when its recipe stamp is this script's recipe and its checksum holds.
unpack_shared() {
    local shared="${TAMSEL_SHARED_CACHE:-$PWD/../shared/cache}"
    local name="${prefix##*/}"
    local archive="$shared/$name.tar.xz"
    [ "${TAMSEL_QT_FROM_SOURCE:-0}" != 1 ] && [ -f "$archive" ] || return 1
    if [ -f "$shared/SHA256SUMS" ]; then
        (cd "$shared" && grep " $name.tar.xz\$" SHA256SUMS | sha256sum --check --status) || {
            echo "The checksum of $archive does not match; building from source" >&2
            return 1
        }
    fi
    [ "$(tar xJf "$archive" -O "$name/tamsel-qt-recipe.txt" 2>/dev/null)" = "$recipe" ] || {
        echo "$archive was built from another recipe; building from source" >&2
        return 1
    }
    local scratch
    scratch="$(mktemp -d "$cache_root/unpack.XXXXXX")"
    tar xJf "$archive" -C "$scratch"
    rm -rf "$prefix"
    mv "$scratch/$name" "$prefix"
    rmdir "$scratch"
    echo "Qt for Windows unpacked from $archive" >&2
}

mkdir -p "$cache_root"
# One build at a time into one cache: a second caller waits for the first.
exec 9>"$prefix.lock"
if ! flock -n 9; then
    echo "Waiting for another Qt build into $prefix ..." >&2
    flock 9
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ]; then
        echo "$prefix"
        exit 0
    fi
fi

# Adds a deb-src line for the archive and suite the installed Qt came from,
# when apt has no source entry for it yet.
add_source_entry() {
    local origin
    origin="$(apt-cache policy qt6-base-dev-tools | awk '
        /^ \*\*\* / { installed = 1; next }
        installed && /^ [^ ]/ { exit }
        installed && $2 ~ /^https?:/ { print $2, $3; exit }')"
    [ -n "$origin" ] || { echo "No archive found for qt6-base-dev-tools $debian_version" >&2; exit 1; }
    local uri="${origin%% *}" suite_component="${origin#* }"
    local suite="${suite_component%%/*}" component="${suite_component#*/}"
    # apt refuses a second entry for the same archive with another key.
    local signed_by
    signed_by="$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk -v uri="$uri" '
        /^$/ { if (match_uri && key) { print key; exit } match_uri = 0; key = "" }
        /^URIs:/ { for (i = 2; i <= NF; i++) if ($i == uri || $i == uri "/") match_uri = 1 }
        /^Signed-By:/ { key = $2 }
        END { if (match_uri && key) print key }' | head -n 1)"
    local options=""
    [ -n "$signed_by" ] && options="[signed-by=$signed_by] "
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "deb-src $options$uri $suite $component" |
        $sudo tee /etc/apt/sources.list.d/tamsel-qt-source.list
    $sudo apt-get update -qq
}

fetch_source() {
    local tarball
    mkdir -p "$work/download"
    tarball="$(find "$work/download" -maxdepth 1 -name "qt6-base_${qt_version}*.orig.tar.xz" -print -quit)"
    if [ -z "$tarball" ]; then
        # apt's download user must be able to write there.
        chmod 0755 "$cache_root" "$work" "$work/download"
        (cd "$work/download" && apt-get source --download-only "qt6-base=$debian_version") ||
            { add_source_entry && (cd "$work/download" && apt-get source --download-only "qt6-base=$debian_version"); }
        tarball="$(find "$work/download" -maxdepth 1 -name "qt6-base_${qt_version}*.orig.tar.xz" -print -quit)"
        [ -n "$tarball" ] || { echo "No qt6-base source tarball for $debian_version" >&2; return 1; }
    fi
    if [ ! -f "$work/source/CMakeLists.txt" ]; then
        rm -rf "$work/source"
        mkdir -p "$work/source"
        tar xJf "$tarball" -C "$work/source" --strip-components=1
    fi
}

build() {
    rm -rf "$prefix"
    mkdir -p "$prefix"
    # qt-cmake chains this toolchain file in by path: keep a copy in the cache
    # so the cache does not depend on this checkout.
    cp "$toolchain_source" "$prefix/mingw-w64-x86_64.cmake"
    local start=$SECONDS
    cmake -S "$work/source" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
        "${configure_options[@]}"
    nice -n 10 cmake --build "$work/build" --parallel 2
    cmake --install "$work/build"
    local minutes
    minutes="$(awk -v s=$((SECONDS - start)) 'BEGIN { printf "%.1f", s / 60 }')"
    echo "Qt $qt_version for Windows built in $minutes minutes" | tee "$prefix/tamsel-qt-build-time.txt"
    printf '%s' "$recipe" >"$stamp"
}

if unpack_shared; then
    echo "$prefix"
    exit 0
fi

echo "Building Qt $qt_version for Windows into $prefix (log: $log)" >&2
exec 3>&1 4>&2 >"$log" 2>&1
trap 'tail -n 40 "$log" >&4; echo "Qt build failed; the whole log: $log" >&4' ERR
fetch_source
build
trap - ERR
exec >&3 2>&4
# The sources and objects are not needed once Qt is installed.
rm -rf "$work"
tail -n 1 "$log" >&2
echo "$prefix"
