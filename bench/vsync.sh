#!/usr/bin/env bash
# The game on its title screen under a private Xvfb, presenting in step with
# the display, beside the floor of that: a program that presents the same
# picture the same way and does nothing else (gravliths-present-floor). Each
# runs for SECONDS (10 unless told) in each of ROUNDS rounds (2 unless told),
# the two taking turns; printed: presents per second (counted by a shim
# preloaded into each) and the CPU share (user and system time over the
# wall-clock time, in per cent of one core, all threads). Goal: at most 65
# presents a second, and the game's CPU at most 1.15 times the floor's.
# Usage: bench/vsync.sh [GAME] [SECONDS] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
GAME=$(realpath "${1:-build/release/gravliths}")
SECONDS_MEASURED=${2:-10}
ROUNDS=${3:-2}
FLOOR=$(realpath -m "$(dirname "$GAME")/bench/gravliths-present-floor")
COUNTER=$(realpath -m "$(dirname "$GAME")/bench/libgravliths-present-counter.so")
[[ -x $GAME ]] || { echo "vsync.sh: no game at $GAME; build it first" >&2; exit 2; }
[[ -x $FLOOR ]] || { echo "vsync.sh: no present floor at $FLOOR; build the release preset first" >&2; exit 2; }
[[ -f $COUNTER ]] || { echo "vsync.sh: no present counter at $COUNTER; build the release preset first" >&2; exit 2; }
[[ $SECONDS_MEASURED =~ ^[1-9][0-9]*$ ]] || { echo "vsync.sh: SECONDS wants a positive whole number" >&2; exit 2; }
[[ $ROUNDS =~ ^[1-9][0-9]*$ ]] || { echo "vsync.sh: ROUNDS wants a positive whole number" >&2; exit 2; }
VERSION=$(sed -n 's/^project(Gravliths VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[[ -n $VERSION ]] || { echo "vsync.sh: no version in CMakeLists.txt" >&2; exit 2; }
GAME_CAPTION="Gravliths (v$VERSION)"
FLOOR_CAPTION="gravliths present floor"
TICKS=$(getconf CLK_TCK)

source bench/private_x.sh
start_private_x 1920x1080

# The process's user and system time, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
now_ns() { date +%s%N; }

# Runs PROGRAM, whose window is called CAPTION, with the present counter for
# the measured seconds and prints "PRESENTS CPU_TICKS NANOSECONDS".
measure() {
  local program=$1 caption=$2 log=$WORK/presents pid window start_ns end_ns start_ticks end_ticks
  rm -f "$log"
  SDL_AUDIODRIVER=dummy GRAVLITHS_PRESENT_LOG="$log" LD_PRELOAD="$COUNTER" "$program" >/dev/null 2>&1 &
  pid=$!
  window=$(xdotool search --sync --onlyvisible --name "^$(sed 's/[().]/\\&/g' <<<"$caption")\$" | head -n1)
  # The game's intro sweep's 1.4 s go by before the title screen is measured.
  sleep 2
  start_ns=$(now_ns) start_ticks=$(cpu_ticks "$pid")
  sleep "$SECONDS_MEASURED"
  end_ns=$(now_ns) end_ticks=$(cpu_ticks "$pid")
  # Esc held until the program has seen it and ended.
  xdotool windowfocus --sync "$window" keydown Escape
  wait "$pid" || { echo "vsync.sh: $(basename "$program") ended with status $?" >&2; exit 1; }
  xdotool keyup Escape
  [[ -s $log ]] || { echo "vsync.sh: the present counter wrote nothing" >&2; exit 1; }
  awk -v from="$start_ns" -v to="$end_ns" -v ticks=$((end_ticks - start_ticks)) '
    $1 >= from && $1 < to { n++ }
    END { printf "%d %d %.0f\n", n, ticks, to - from }' "$log"
}

game_presents=0 game_ticks=0 game_ns=0 floor_presents=0 floor_ticks=0 floor_ns=0
for ((round = 1; round <= ROUNDS; ++round)); do
  read -r presents ticks ns < <(measure "$GAME" "$GAME_CAPTION")
  game_presents=$((game_presents + presents)) game_ticks=$((game_ticks + ticks)) game_ns=$((game_ns + ns))
  read -r presents ticks ns < <(measure "$FLOOR" "$FLOOR_CAPTION")
  floor_presents=$((floor_presents + presents)) floor_ticks=$((floor_ticks + ticks)) floor_ns=$((floor_ns + ns))
done

# "PRESENTS_PER_SECOND CPU_PER_CENT" of a sum of rounds.
rates() { awk -v n="$1" -v ticks="$2" -v ns="$3" -v hz="$TICKS" 'BEGIN {
  s = ns / 1e9; printf "%.1f %.1f\n", n / s, 100 * ticks / hz / s }'; }
read -r game_rate game_cpu < <(rates $game_presents $game_ticks $game_ns)
read -r floor_rate floor_cpu < <(rates $floor_presents $floor_ticks $floor_ns)
ratio=$(awk -v a="$game_cpu" -v b="$floor_cpu" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')

echo "title screen under Xvfb, in step with the display, $ROUNDS rounds of $SECONDS_MEASURED s each"
printf '  %-24s %12s %12s\n' "" "presents/s" "CPU share"
printf '  %-24s %12s %11s%%\n' "gravliths" "$game_rate" "$game_cpu"
printf '  %-24s %12s %11s%%\n' "gravliths-present-floor" "$floor_rate" "$floor_cpu"
echo "  the game's CPU is $ratio times the floor's"
if awk -v r="$game_rate" -v q="$ratio" 'BEGIN { exit !(r <= 65 && q <= 1.15) }'; then
  echo "  goal met: at most 65 presents a second and at most 1.15 times the floor"
else
  echo "  goal missed: at most 65 presents a second and at most 1.15 times the floor"
fi
