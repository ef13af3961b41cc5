#!/usr/bin/env bash
# The SDL backend's presentation cost per frame at 1024 x 768, 1920 x 1080 and
# 3840 x 2160, under a private Xvfb large enough for the largest. "Time" is
# the wall clock per frame, "CPU" the main thread's own time.
# Usage: bench/present.sh [BENCH] [extra Google Benchmark arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
BENCH=$(realpath "${1:-build/release/bench/gravliths-present-bench}")
shift || true
[[ -x $BENCH ]] || { echo "present.sh: no benchmark at $BENCH; build it first" >&2; exit 2; }

WORK=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 3840x2160x24 -nolisten tcp -noreset 3>"$WORK/display" >/dev/null 2>&1 &
XVFB_PID=$!
trap 'kill $XVFB_PID 2>/dev/null || true; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do
  [[ -s $WORK/display ]] && break
  sleep 0.05
done
[[ -s $WORK/display ]] || { echo "present.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$WORK/display")
"$BENCH" "$@"
