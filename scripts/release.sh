#!/usr/bin/env bash
# Builds every file a release of the last commit publishes into dist/ (or
# DIST): the Debian package, the Windows zip and installer, the browser
# site's zip, the source from git, and SHA256SUMS over them. Each build runs
# in a clean clone of the commit, twice, in two folders of different names
# one after the other; the release is made only when both give the same
# bytes, and otherwise the files that differ are named (and shown by
# diffoscope, where it is installed) and the exit status is 1.
# Uncommitted changes are not part of a release.
# Usage: scripts/release.sh [DIST]
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
DIST=$(realpath -m "${1:-dist}")
JOBS=${JOBS:-$(nproc)}

fail() {
  echo "release.sh: $*" >&2
  exit 1
}

scripts/install-deps.sh test

COMMIT=$(git rev-parse --verify HEAD) || fail "no commit to release"
[[ -z $(git status --porcelain --untracked-files=no) ]] ||
  echo "release.sh: uncommitted changes are left out; the release is of commit $COMMIT" >&2
VERSION=$(sed -n 's/^project(Gravliths VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[[ -n $VERSION ]] || fail "no version in CMakeLists.txt"

# What a build may take from its surroundings is fixed: the time of every
# stamp is the commit's, the zone UTC, the language C, new files rw-r--r--.
export SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$COMMIT")
export TZ=UTC LC_ALL=C.UTF-8
umask 022

SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT

# Builds the release files in a clean clone at the folder $1 and moves them
# into the folder $2.
build_release() {
  local source=$1 out=$2
  git clone -q --no-hardlinks "$ROOT" "$source"
  git -C "$source" checkout -q --detach "$COMMIT"
  mkdir -p "$out"
  local preset
  for preset in release windows web; do
    echo "release.sh: building $preset in $source"
    (cd "$source" && cmake --preset "$preset" >/dev/null &&
       cmake --build --preset "$preset" --target gravliths -j "$JOBS" >/dev/null &&
       cpack --config "build/$preset/CPackConfig.cmake" -B "build/$preset/packages" >/dev/null) ||
      fail "the $preset build of $COMMIT failed"
  done
  mv "$source"/build/release/packages/gravliths_"$VERSION"_amd64.deb \
     "$source"/build/windows/packages/Gravliths-"$VERSION"-win64.{zip,exe} \
     "$source"/build/web/packages/Gravliths-"$VERSION"-web.zip "$out"/ || fail "a package is missing"
  git -C "$source" archive --format=tar --prefix="gravliths-$VERSION/" "$COMMIT" | gzip -9n >"$out/gravliths-$VERSION.tar.gz" ||
    fail "cannot write the source archive"
  (cd "$out" && sha256sum -- * >SHA256SUMS) || fail "cannot write SHA256SUMS"
}

build_release "$SCRATCH/first/gravliths" "$SCRATCH/first-files"
build_release "$SCRATCH/second-build-elsewhere/src" "$SCRATCH/second-files"

if ! cmp -s "$SCRATCH/first-files/SHA256SUMS" "$SCRATCH/second-files/SHA256SUMS"; then
  for file in "$SCRATCH"/first-files/*; do
    name=$(basename "$file")
    [[ $name == SHA256SUMS ]] || cmp -s "$file" "$SCRATCH/second-files/$name" && continue
    echo "release.sh: $name differs between two builds of $COMMIT" >&2
    if command -v diffoscope >/dev/null; then
      diffoscope "$file" "$SCRATCH/second-files/$name" >&2 || true
    fi
  done
  fail "the builds are not reproducible"
fi

rm -rf "$DIST"
mkdir -p "$(dirname "$DIST")"
mv "$SCRATCH/first-files" "$DIST" || fail "cannot write $DIST"
echo "release.sh: Gravliths $VERSION of commit $COMMIT, built twice alike, in $DIST:"
cat "$DIST/SHA256SUMS"
