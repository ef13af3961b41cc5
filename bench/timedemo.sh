#!/usr/bin/env bash
# Timedemo: the lab's pilot plays in the headless lab (busy frames: levels
# full of Gravliths, saucers, shots and explosions), every frame updated,
# rendered and composed, as fast as the machine allows. Prints frames per
# second, the cost of one frame and how far the play went.
#   bench/timedemo.sh [LAB] [FRAMES] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
lab=${1:-build/release/gravliths-lab}
frames=${2:-100000}
seed=${3:-1}
[[ -x $lab ]] || { echo "timedemo: no lab at $lab (build it first)" >&2; exit 2; }

start=$(date +%s%N)
"$lab" run --seed "$seed" --frames "$frames" --keys pilot >/dev/null
end=$(date +%s%N)

awk -v ns=$((end - start)) -v frames="$frames" 'BEGIN {
  seconds = ns / 1e9
  printf "timedemo: %d frames in %.2f s: %.0f frames per second, %.1f us per frame\n",
         frames, seconds, frames / seconds, seconds * 1e6 / frames
}'
