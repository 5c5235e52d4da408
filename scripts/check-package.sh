#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh built:
#   1. it holds nothing but the two programs directly in usr/bin, the sample
#      lists in usr/share/tamsel/Name, the desktop entry, its icons, the
#      metainfo and the docs (copyright, changelog, manual pages);
#   2. lintian reports neither an error nor a warning;
#   3. extracted into a temporary root, its tamsel-lookup, run as an ordinary
#      user, finds the shipped lists relative to itself and the user's own
#      lists in the user's data folder, the user's list winning over a
#      shipped one of the same name.
# Usage: scripts/check-package.sh [package.deb]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh dpkg-dev lintian
deb="${1:-$(ls build-package/tamsel_*.deb)}"
fail() {
    echo "check-package: $*" >&2
    exit 1
}

echo "== Files of $deb"
allowed='^\./usr/(bin/[^/]+|share/tamsel/Name/[^/]+\.txt|share/applications/org\.korvel\.Tamsel\.desktop|share/icons/hicolor/(scalable|48x48)/apps/org\.korvel\.Tamsel\.(svg|png)|share/metainfo/org\.korvel\.Tamsel\.metainfo\.xml|share/doc/tamsel/[^/]+|share/man/man1/tamsel(-lookup)?\.1\.gz)$'
files="$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }')"
unexpected="$(grep -Ev "$allowed" <<<"$files" || true)"
[ -z "$unexpected" ] || fail "unexpected files in the package:"$'\n'"$unexpected"
for needed in ./usr/bin/tamsel ./usr/bin/tamsel-lookup ./usr/share/doc/tamsel/copyright \
    ./usr/share/applications/org.korvel.Tamsel.desktop ./usr/share/tamsel/Name/Irish.txt; do
    grep -qxF "$needed" <<<"$files" || fail "missing from the package: $needed"
done
echo "$(wc -l <<<"$files") files, all in their places"

echo "== lintian"
lintian_output="$(lintian "$deb" 2>&1 | grep -v "running with root privileges" || true)"
[ -z "$lintian_output" ] || echo "$lintian_output"
! grep -qE '^(E|W):' <<<"$lintian_output" || fail "lintian reports errors or warnings"
echo "lintian: no errors, no warnings"

echo "== tamsel-lookup of the extracted package, as an ordinary user"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
dpkg-deb -x "$deb" "$work/root"
user_data="$work/data"
mkdir -p "$user_data/Korvel/Tamsel/Name"
printf 'Mine\r\n' >"$user_data/Korvel/Tamsel/Name/Own.txt"
printf 'Shadowed\r\n' >"$user_data/Korvel/Tamsel/Name/Irish.txt"
user=nobody
[ "$(id -u)" -eq 0 ] || user="$(id -un)"
chown -R "$user" "$user_data"
as_user() {
    local run=(env -i PATH=/usr/bin:/bin HOME=/nonexistent XDG_DATA_HOME="$user_data" "$@")
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --reuid=nobody --regid=nogroup --clear-groups "${run[@]}"
    else
        "${run[@]}"
    fi
}
lookup="$work/root/usr/bin/tamsel-lookup"

expect_names() {
    local expected="$1"
    shift
    local got
    got="$(as_user "$lookup" generate "$@" --count 3 --seed 1 | sort -u | tr '\n' ' ')"
    [ "$got" = "$expected " ] || fail "generate $* drew \"$got\", expected \"$expected\""
    echo "generate $*: $got"
}
expect_names Mine --category Own
expect_names Shadowed --category Irish
shipped="$(as_user "$lookup" generate --category Welsh --count 1)"
tr -d '\r' <"$work/root/usr/share/tamsel/Name/Welsh.txt" | grep -qxF "$shipped" ||
    fail "a shipped list drew \"$shipped\", not one of its names"
echo "generate --category Welsh: $shipped"
echo "package checked"
