#!/usr/bin/env bash
# The SDL backend's presentation cost per frame at 1024 x 768, 1920 x 1080 and
# 3840 x 2160, under a private Xvfb large enough for the largest, beside the
# earlier picture path that composed the picture on the CPU. "Time" is the
# wall clock per frame, "CPU" the whole process's time, the renderer's worker
# threads included. The window presents without waiting for the display,
# whose pace would hide the cost.
# Usage: bench/present.sh [BENCH] [extra Google Benchmark arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
BENCH=$(realpath "${1:-build/release/bench/gravliths-present-bench}")
shift || true
[[ -x $BENCH ]] || { echo "present.sh: no benchmark at $BENCH; build it first" >&2; exit 2; }

source bench/private_x.sh
start_private_x 3840x2160
SDL_RENDER_VSYNC=0 "$BENCH" "$@"
