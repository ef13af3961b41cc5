#!/usr/bin/env bash
# usage: scripts/fuzz.sh SECONDS
# Builds the fuzz targets (the fuzz preset), runs every one of them for
# SECONDS at once, each in its own process, then merges the inputs that
# reached new code into its committed corpus (tests/fuzz/corpus/NAME). An
# input that broke a target is kept in the run's folder under build/fuzz and
# named at the end; the script then exits with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -ne 1 || ! $1 =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh SECONDS" >&2
  exit 2
fi
seconds=$1

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
targets=build/fuzz/tests/fuzz
run=$(mktemp -d build/fuzz/run.XXXXXX)

pids=()
for corpus in tests/fuzz/corpus/*/; do
  name=$(basename "$corpus")
  mkdir "$run/$name"
  "$targets/gravliths-fuzz-$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$run/$name-" "$run/$name" "$corpus" >"$run/$name.log" 2>&1 &
  pids+=($!)
done
broken=0
for pid in "${pids[@]}"; do
  wait "$pid" || broken=1
done

for corpus in tests/fuzz/corpus/*/; do
  name=$(basename "$corpus")
  "$targets/gravliths-fuzz-$name" -merge=1 "$corpus" "$run/$name" >>"$run/$name.log" 2>&1
  # The run's last line of figures, then what the merge took.
  echo "$name: $(grep -m 1 -E 'DONE +cov:' "$run/$name.log" || echo 'stopped early'); $(grep -o '[0-9]* new files.*' "$run/$name.log")"
done
git status --short tests/fuzz/corpus

if [[ $broken -ne 0 ]]; then
  echo "inputs that broke a target (each log in $run):" >&2
  ls "$run" | grep -E -e '-(crash|leak|timeout|oom|slow-unit)-' | sed "s|^|  $run/|" >&2
  exit 1
fi
rm -r "$run"
