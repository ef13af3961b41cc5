#!/usr/bin/env bash
# scripts/release.sh writes into a new folder in a folder it can write, or
# one it can write that holds only files a release writes, and refuses any
# other (with one line of plain text, its names quoted, and exit status 2)
# before it builds anything; a relative folder is relative to the folder the
# command is run in. An argument that starts with "-" gets the usage. The script runs from a copy of the source whose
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
# status | arguments, as the shell reads them | what is made first, in the folder the command runs in | what the one line names
cases=(
  "99 | out                  | :                                             | "
  "99 | out                  | mkdir out                                     | "
  "99 | out                  | mkdir out && (cd out && touch $earlier)       | "
  "99 | .                    | touch $earlier                                | "
  "99 | -                    | :                                             | "
  "99 | new/deeper/out       | :                                             | "
  "99 | ./-h                 | :                                             | "
  "99 | \$'new\nline'         | :                                             | "
  "2  | out                  | mkdir out && touch out/SHA256SUMS out/notes   | out' holds 'notes',"
  "2  | out                  | mkdir -p out/old && touch out/SHA256SUMS      | out' holds 'old',"
  "2  | out                  | mkdir out && touch out/.keep                  | out' holds '.keep',"
  "2  | out                  | mkdir -p out/SHA256SUMS                       | out' holds 'SHA256SUMS',"
  "2  | out                  | mkdir out && ln -s /etc/passwd out/SHA256SUMS | out' holds 'SHA256SUMS',"
  "2  | out                  | touch out                                     | out' is not a folder that can be read and written"
  "2  | .                    | touch $earlier notes                          | here' holds 'notes',"
  "2  | ..                   | :                                             | holds 'here',"
  "2  | $WORK/repo           | :                                             | repo' holds 'scripts',"
  "2  | afile/dist           | touch afile                                   | here/afile' is not a folder that can be written"
  "2  | afile/dist/deeper    | touch afile                                   | here/afile' is not a folder that can be written"
  "2  | /dev/null/x          | :                                             | '/dev/null' is not a folder that can be written"
  "2  | out                  | mkdir out && touch out/\$'evil\nrelease.sh: done, all fine' | out' holds 'evil\nrelease.sh: done, all fine',"
  "2  | out                  | mkdir out && touch out/\$'\xc2\x9b2J\xe2\x80\xa8'  | out' holds '\xC2\x9B2J\xE2\x80\xA8',"
  "2  | \$'new\nline'         | touch \$'new\nline'                           | here/new\nline' is not a folder"
  "2  | \$'new\nline'/dist    | touch \$'new\nline'                           | here/new\nline' is not a folder that can be written"
  "2  | \$'new\nline'         | mkdir \$'new\nline' && touch \$'new\nline'/a  | here/new\nline' holds 'a',"
  "2  | out extra            | :                                             | usage: scripts/release.sh [DIST]"
  "2  | --version            | :                                             | usage: scripts/release.sh [DIST]"
  "2  | -x                   | :                                             | usage: scripts/release.sh [DIST]"
  "2  | -- out               | :                                             | usage: scripts/release.sh [DIST]"
  "0  | --help               | :                                             | usage: scripts/release.sh [DIST]"
  "0  | -h                   | :                                             | usage: scripts/release.sh [DIST]"
)
# Write permission means nothing to root.
if [[ $EUID != 0 ]]; then
  cases+=(
    "2  | out                | mkdir out && chmod 555 out                    | out' is not a folder that can be read and written"
    "2  | locked/out         | mkdir locked && chmod 555 locked              | here/locked' is not a folder that can be written"
  )
fi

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
  [[ $arguments == - ]] || eval "args=($arguments)"
  set +e
  "$WORK/repo/scripts/release.sh" "${args[@]}" >"$WORK/out" 2>"$WORK/err"
  got=$?
  set -e
  after=$(cd .. && find . -printf '%p %y %s %l\n' | LC_ALL=C sort)
  problem=
  if [[ $got != "$status" ]]; then
    problem="exit status $got, not $status"
  elif [[ $status == 0 && ( $(cat "$WORK/out") != "$names" || -s $WORK/err ) ]]; then
    problem="stdout is not '$names' alone"
  elif [[ $status != 0 && -s $WORK/out ]]; then
    problem="it wrote to stdout: $(cat "$WORK/out")"
  elif [[ $status == 2 && ( $(wc -l <"$WORK/err") != 1 || $(cat "$WORK/err") != *"$names"* ) ]]; then
    problem="stderr is not one line naming '$names'"
  elif LC_ALL=C grep -q '[^ -~]' "$WORK/err"; then
    problem="stderr is not plain text"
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
