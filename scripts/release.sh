#!/usr/bin/env bash
# Builds every file a release of the last commit publishes into dist/ (or
# DIST): the Debian package, the Windows zip and installer, the browser
# site's zip, the source from git, and SHA256SUMS over them. Each build runs
# in a clean clone of the commit, twice, in two folders of different names
# one after the other; the release is made only when both give the same
# bytes, and otherwise the files that differ are named (and shown by
# diffoscope, where it is installed) and the exit status is 1.
# Uncommitted changes are not part of a release. DIST, relative to the
# folder the command is run in, is new, to be made in a folder that can be
# written, or a folder that can be written holding only files a release
# writes, which the new release replaces; anything else is refused before
# anything is built, with one line and exit status 2. An argument that
# starts with "-" gets the usage (--help and -h with exit status 0).
# Usage: scripts/release.sh [DIST]
set -euo pipefail
USAGE="usage: scripts/release.sh [DIST]"
if [[ $# == 1 && ($1 == --help || $1 == -h) ]]; then
  echo "$USAGE"
  exit 0
fi
if [[ $# -gt 1 || ${1-x} == "" || ${1-x} == -* ]]; then
  echo "$USAGE" >&2
  exit 2
fi
ROOT=$(realpath "$(dirname "$0")/..")
DIST=$(realpath -m -- "${1:-$ROOT/dist}")
cd "$ROOT"
JOBS=${JOBS:-$(nproc)}

FAIL_AS=release.sh
source "$ROOT/tests/toolkit/fail.sh"

refuse() {
  echo "release.sh: $*" >&2
  exit 2
}

# Text as a message quotes it: in single quotes, with quotes, backslashes
# and every byte that is not printable ASCII escaped, so that the message
# stays one line of plain text whatever a name holds.
quoted() {
  local LC_ALL=C
  local text=$1 out="" char code i
  for ((i = 0; i < ${#text}; i++)); do
    char=${text:i:1}
    case $char in
      [\'\\]) out+="\\$char" ;;
      $'\n') out+='\n' ;;
      $'\r') out+='\r' ;;
      $'\t') out+='\t' ;;
      [\ -~]) out+=$char ;;
      *)
        printf -v code '%d' "'$char"
        printf -v char '\\x%02X' $((code & 0xFF))
        out+=$char
        ;;
    esac
  done
  printf "'%s'" "$out"
}

# The names of the files a release writes, of any version.
RELEASE_FILE='^(gravliths_[0-9.]+_amd64\.deb|Gravliths-[0-9.]+-(win64\.zip|win64\.exe|web\.zip)|gravliths-[0-9.]+\.tar\.gz|SHA256SUMS)$'

# Refuses DIST unless it is new, with a folder that can be written as the
# nearest that exists above it (where it is made), or a folder that can be
# written holding nothing but files a release writes: a release never
# removes anything else. Sets EARLIER to those files.
check_dist() {
  EARLIER=()
  if [[ ! -e $DIST && ! -L $DIST ]]; then
    local above=$DIST
    while [[ ! -e $above && ! -L $above ]]; do
      above=${above%/*}
      above=${above:-/}
    done
    [[ -d $above && -w $above && -x $above ]] ||
      refuse "$(quoted "$DIST") cannot be made: $(quoted "$above") is not a folder that can be written"
    return 0
  fi
  [[ -d $DIST && -r $DIST && -w $DIST && -x $DIST ]] ||
    refuse "$(quoted "$DIST") is not a folder that can be read and written"
  local entry entries
  shopt -s dotglob nullglob
  entries=("$DIST"/*)
  shopt -u dotglob nullglob
  for entry in "${entries[@]}"; do
    [[ ${entry##*/} =~ $RELEASE_FILE && ! -L $entry && -f $entry ]] ||
      refuse "$(quoted "$DIST") holds $(quoted "${entry##*/}"), which no release writes; give a new folder or one of a release's files only"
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
    echo "release.sh: building $preset in $(quoted "$source")"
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
mkdir -p "$DIST" || fail "cannot make $(quoted "$DIST")"
[[ ${#EARLIER[@]} -eq 0 ]] || rm -f -- "${EARLIER[@]}" || fail "cannot remove the earlier release from $(quoted "$DIST")"
mv "$SCRATCH"/first-files/* "$DIST"/ || fail "cannot write $(quoted "$DIST")"
echo "release.sh: Gravliths $VERSION of commit $COMMIT, built twice alike, in $(quoted "$DIST"):"
cat "$DIST/SHA256SUMS"
