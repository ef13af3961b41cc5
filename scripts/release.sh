#!/usr/bin/env bash
# Builds every file a release of the last commit publishes into dist/ (or
# DIST): the Debian package, the Windows zip and installer, the browser
# site's zip, the source from git, and SHA256SUMS over them. Each build runs
# in a clean clone of the commit, twice, in two folders of different names
# one after the other; the release is made only when both give the same
# bytes, and otherwise the files that differ are named (and shown by
# diffoscope, where it is installed) and the exit status is 1.
# Uncommitted changes are not part of a release. DIST, relative to the
# folder the command is run in, is new or holds only files a release writes,
# which the new release replaces; any other folder is refused before anything
# is built, with exit status 2.
# Usage: scripts/release.sh [DIST]
set -euo pipefail
ROOT=$(realpath "$(dirname "$0")/..")
if [[ $# -gt 1 || ${1-x} == "" ]]; then
  echo "usage: scripts/release.sh [DIST]" >&2
  exit 2
fi
DIST=$(realpath -m -- "${1:-$ROOT/dist}")
cd "$ROOT"
JOBS=${JOBS:-$(nproc)}

FAIL_AS=release.sh
source "$ROOT/tests/toolkit/fail.sh"

# The names of the files a release writes, of any version.
RELEASE_FILE='^(gravliths_[0-9.]+_amd64\.deb|Gravliths-[0-9.]+-(win64\.zip|win64\.exe|web\.zip)|gravliths-[0-9.]+\.tar\.gz|SHA256SUMS)$'

# Refuses DIST, with exit status 2, unless it is new or a folder of nothing
# but files a release writes: a release never removes anything else. Sets
# EARLIER to those files.
check_dist() {
  EARLIER=()
  [[ -e $DIST || -L $DIST ]] || return 0
  if [[ ! -d $DIST || ! -r $DIST || ! -x $DIST ]]; then
    echo "release.sh: $DIST is not a folder that can be read" >&2
    exit 2
  fi
  local entry entries
  shopt -s dotglob nullglob
  entries=("$DIST"/*)
  shopt -u dotglob nullglob
  for entry in "${entries[@]}"; do
    if [[ ! ${entry##*/} =~ $RELEASE_FILE || -L $entry || ! -f $entry ]]; then
      echo "release.sh: $DIST holds ${entry##*/}, which no release writes; give a new folder or one of a release's files only" >&2
      exit 2
    fi
    EARLIER+=("$entry")
  done
}
check_dist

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

# The folder is checked again: it may have changed during the builds.
check_dist
mkdir -p "$DIST" || fail "cannot make $DIST"
[[ ${#EARLIER[@]} -eq 0 ]] || rm -f -- "${EARLIER[@]}" || fail "cannot remove the earlier release from $DIST"
mv "$SCRATCH"/first-files/* "$DIST"/ || fail "cannot write $DIST"
echo "release.sh: Gravliths $VERSION of commit $COMMIT, built twice alike, in $DIST:"
cat "$DIST/SHA256SUMS"
