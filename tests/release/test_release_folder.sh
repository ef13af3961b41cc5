#!/usr/bin/env bash
# scripts/release.sh writes into a new folder or one that holds only files a
# release writes, and refuses any other (with one line and exit status 2)
# before it builds anything; a relative folder is relative to the folder the
# command is run in. The script runs from a copy of the source whose
# install-deps.sh, the first step after the check, stops with status 99: a
# folder that is taken ends there, having been left as it was.
# Usage: test_release_folder.sh SOURCE_DIR
set -euo pipefail
SOURCE=$(realpath "${1:?usage: test_release_folder.sh SOURCE_DIR}")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0

mkdir -p "$WORK/repo/scripts" "$WORK/repo/tests/toolkit"
cp "$SOURCE/scripts/release.sh" "$WORK/repo/scripts/"
cp "$SOURCE/tests/toolkit/fail.sh" "$WORK/repo/tests/toolkit/"
printf '#!/bin/sh\nexit 99\n' >"$WORK/repo/scripts/install-deps.sh"
chmod +x "$WORK/repo/scripts/install-deps.sh"

earlier="gravliths_0.1.0_amd64.deb Gravliths-0.1.0-win64.zip Gravliths-0.1.0-win64.exe Gravliths-0.1.0-web.zip gravliths-0.1.0.tar.gz SHA256SUMS"
# status | arguments | what is made first, in the folder the command runs in | what the one line names
cases=(
  "99 | out        | :                                             | "
  "99 | out        | mkdir out                                     | "
  "99 | out        | mkdir out && (cd out && touch $earlier)       | "
  "99 | .          | touch $earlier                                | "
  "99 | -          | :                                             | "
  "2  | out        | mkdir out && touch out/SHA256SUMS out/notes   | out holds notes,"
  "2  | out        | mkdir -p out/old && touch out/SHA256SUMS      | out holds old,"
  "2  | out        | mkdir out && touch out/.keep                  | out holds .keep,"
  "2  | out        | mkdir -p out/SHA256SUMS                       | out holds SHA256SUMS,"
  "2  | out        | mkdir out && ln -s /etc/passwd out/SHA256SUMS | out holds SHA256SUMS,"
  "2  | out        | touch out                                     | out is not a folder"
  "2  | .          | touch $earlier notes                          | here holds notes,"
  "2  | ..         | :                                             | holds here,"
  "2  | $WORK/repo | :                                             | repo holds scripts,"
  "2  | out extra  | :                                             | usage: scripts/release.sh [DIST]"
)

n=0
for row in "${cases[@]}"; do
  IFS='|' read -r status arguments setup names <<<"$row"
  read -r setup <<<"$setup"
  read -r status <<<"$status"
  read -r arguments <<<"$arguments"
  read -r names <<<"$names"
  n=$((n + 1))
  mkdir -p "$WORK/case$n/here"
  cd "$WORK/case$n/here"
  eval "$setup"
  before=$(cd .. && find . -printf '%p %y %s %l\n' | LC_ALL=C sort)
  args=()
  [[ $arguments == - ]] || read -r -a args <<<"$arguments"
  set +e
  "$WORK/repo/scripts/release.sh" "${args[@]}" >"$WORK/out" 2>"$WORK/err"
  got=$?
  set -e
  after=$(cd .. && find . -printf '%p %y %s %l\n' | LC_ALL=C sort)
  problem=
  if [[ $got != "$status" ]]; then
    problem="exit status $got, not $status"
  elif [[ -s $WORK/out ]]; then
    problem="it wrote to stdout: $(cat "$WORK/out")"
  elif [[ $status == 2 && ( $(wc -l <"$WORK/err") != 1 || $(cat "$WORK/err") != *"$names"* ) ]]; then
    problem="stderr is not one line naming '$names'"
  elif [[ $status == 99 && -s $WORK/err ]]; then
    problem="it complained"
  elif [[ $before != "$after" ]]; then
    problem="the folders changed"
  fi
  if [[ -n $problem ]]; then
    echo "FAIL: release.sh ${arguments} after '$setup': $problem; stderr: $(cat "$WORK/err")" >&2
    failures=$((failures + 1))
  fi
done
[[ $failures == 0 ]] || exit 1
echo "release folder: ok"
