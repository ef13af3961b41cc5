#!/usr/bin/env bash
# The same fixed game, played by the native build and by the WebAssembly
# build, gives the same back buffers and the same blocks of sound, bit for
# bit (their digests, frame by frame).
#   test_same_numbers.sh NATIVE_RUNNER WASM_RUNNER_COMMAND...
set -euo pipefail
native=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$native" >"$work/native"
"$@" >"$work/wasm"
[[ -s $work/native ]] || { echo "same numbers: the native runner printed nothing" >&2; exit 1; }
if ! cmp -s "$work/native" "$work/wasm"; then
  echo "same numbers: the builds differ first at" >&2
  diff "$work/native" "$work/wasm" | head -4 >&2
  exit 1
fi
echo "same numbers: $(wc -l <"$work/native") frames alike"
