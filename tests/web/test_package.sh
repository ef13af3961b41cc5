#!/usr/bin/env bash
# The browser package: the zip the package target writes holds exactly the
# site `cmake --install` puts into a folder, byte for byte, at its top; its
# files are in the order of their names, each dated SOURCE_DATE_EPOCH,
# without extra fields; written again a moment later, it is the same zip.
# Usage: test_package.sh BUILD_DIR
set -euo pipefail
BUILD=$(realpath "${1:?usage: test_package.sh BUILD_DIR}")
VERSION=${GRAVLITHS_VERSION:?the test needs GRAVLITHS_VERSION, the version of the build under test}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
source "$(dirname "$0")/../toolkit/fail.sh"

export SOURCE_DATE_EPOCH=1797000000 TZ=UTC
ZIP=Gravliths-$VERSION-web.zip
for run in first second; do
  cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK/$run" >"$WORK/cpack.log" 2>&1 ||
    fail "cpack: $(tail -n 5 "$WORK/cpack.log")"
  [[ -f $WORK/$run/$ZIP ]] || fail "no $ZIP; cpack said: $(tail -n 1 "$WORK/cpack.log")"
done
cmp -s "$WORK/first/$ZIP" "$WORK/second/$ZIP" || fail "two runs wrote different zips"

cmake --install "$BUILD" --prefix "$WORK/site" >/dev/null || fail "cmake --install failed"
unzip -q "$WORK/first/$ZIP" -d "$WORK/unzipped" || fail "cannot unpack $ZIP"
diff -r "$WORK/site" "$WORK/unzipped" >"$WORK/diff" || fail "the zip is not the installed site: $(cat "$WORK/diff")"

listed=$(unzip -Z1 "$WORK/first/$ZIP")
[[ $listed == $(LC_ALL=C sort <<<"$listed") ]] || fail "the files are not in the order of their names: $listed"
dated=$(date -u -d "@$SOURCE_DATE_EPOCH" '+%y-%b-%d %H:%M')
[[ $(unzip -Zl "$WORK/first/$ZIP" | awk '$1 ~ /^-/ {print $1, $8, $9}' | sort -u) == "-rw-r--r-- $dated" ]] ||
  fail "not every file has the same permissions and SOURCE_DATE_EPOCH's time: $(unzip -Zl "$WORK/first/$ZIP")"
! unzip -Zv "$WORK/first/$ZIP" | grep -q "length of extra field: *[1-9]" || fail "files have extra fields"
echo "web package: ok"
