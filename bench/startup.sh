#!/usr/bin/env bash
# Start-up time of the game under a private Xvfb: from starting the process to
# the splash being on screen, and from dismissing the splash to the game
# window's first frame. Goal: each under 100 ms. Runs each case RUNS times and
# reports the median, the fastest and the slowest, in milliseconds: with the
# sound device as the machine offers it; with a sound device that always
# opens (SDL's silent driver), which leaves out the time the audio system
# takes to find one; and without a sound device (the sound library pointed at
# a device that does not exist), the case of a machine without a sound card.
# Usage: bench/startup.sh [GAME] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
GAME=$(realpath "${1:-build/release/gravliths}")
RUNS=${2:-10}
[[ -x $GAME ]] || { echo "startup.sh: no game at $GAME; build it first" >&2; exit 2; }
# The game window's caption carries the version, written once in CMakeLists.txt.
VERSION=$(sed -n 's/^project(Gravliths VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[[ -n $VERSION ]] || { echo "startup.sh: no version in CMakeLists.txt" >&2; exit 2; }
CAPTION="Gravliths (v$VERSION)"

source bench/private_x.sh
start_private_x 1920x1080

summary() {
  sort -n | awk '{ v[NR] = $1 } END { printf "median %6.1f   fastest %6.1f   slowest %6.1f", v[int((NR + 1) / 2)], v[1], v[NR] }'
}

measure() {
  local label=$1
  : >"$WORK/runs"
  for _ in $(seq "$RUNS"); do
    python3 bench/startup_probe.py "$GAME" "$CAPTION" >>"$WORK/runs"
  done
  echo "$label"
  echo "  start to splash on screen:        $(cut -d' ' -f1 "$WORK/runs" | summary)"
  echo "  dismissing to first game frame:   $(cut -d' ' -f2 "$WORK/runs" | summary)"
}

echo "gravliths start-up, $RUNS runs each, milliseconds (goal: under 100)"
measure "sound device as found:"
SDL_AUDIODRIVER=dummy measure "with a sound device (silent driver):"
SDL_AUDIODRIVER=alsa AUDIODEV=gravliths-no-such-device measure "without a sound device:"
