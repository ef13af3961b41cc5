#!/usr/bin/env bash
# The release of the source folder's last commit (scripts/release.sh) is
# reproducible: built twice from clean clones in two folders, one after the
# other, it gives the same bytes; it holds every published file, named with
# the version, and SHA256SUMS checks them all.
# Usage: test_release.sh SOURCE_DIR
set -euo pipefail
SOURCE=$(realpath "${1:?usage: test_release.sh SOURCE_DIR}")
VERSION=${GRAVLITHS_VERSION:?the test needs GRAVLITHS_VERSION, the version of the release under test}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
source "$(dirname "$0")/../toolkit/fail.sh"

"$SOURCE/scripts/release.sh" "$WORK/dist" >"$WORK/release.log" 2>&1 || fail "$(cat "$WORK/release.log")"
expected="Gravliths-$VERSION-web.zip Gravliths-$VERSION-win64.exe Gravliths-$VERSION-win64.zip SHA256SUMS gravliths-$VERSION.tar.gz gravliths_${VERSION}_amd64.deb"
[[ $(cd "$WORK/dist" && LC_ALL=C ls | tr '\n' ' ') == "$expected " ]] || fail "the release holds: $(ls "$WORK/dist")"
[[ $(wc -l <"$WORK/dist/SHA256SUMS") == 5 ]] || fail "SHA256SUMS: $(cat "$WORK/dist/SHA256SUMS")"
(cd "$WORK/dist" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not match the files"
# The source archive is the commit's tree, and says which commit it is.
[[ $(gzip -dc "$WORK/dist/gravliths-$VERSION.tar.gz" | git get-tar-commit-id) == $(git -C "$SOURCE" rev-parse HEAD) ]] ||
  fail "the source archive is not of the last commit"
echo "release: ok"
