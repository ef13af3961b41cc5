#!/usr/bin/env bash
# The game on its title screen under a private Xvfb for SECONDS (10 unless
# told), presenting in step with the display and with SDL_RENDER_VSYNC=0,
# side by side: presents per second (counted by a shim preloaded into the
# game) and the game process's CPU share (its user and system time over the
# wall-clock time, in per cent of one core). Goal: in step with the display
# at most 65 presents a second, and at most 40 % of the CPU share without.
# Usage: bench/vsync.sh [GAME] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
GAME=$(realpath "${1:-build/release/gravliths}")
SECONDS_MEASURED=${2:-10}
COUNTER=$(realpath -m "$(dirname "$GAME")/bench/libgravliths-present-counter.so")
[[ -x $GAME ]] || { echo "vsync.sh: no game at $GAME; build it first" >&2; exit 2; }
[[ -f $COUNTER ]] || { echo "vsync.sh: no present counter at $COUNTER; build the release preset first" >&2; exit 2; }
[[ $SECONDS_MEASURED =~ ^[1-9][0-9]*$ ]] || { echo "vsync.sh: SECONDS wants a positive whole number" >&2; exit 2; }
VERSION=$(sed -n 's/^project(Gravliths VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[[ -n $VERSION ]] || { echo "vsync.sh: no version in CMakeLists.txt" >&2; exit 2; }
CAPTION="Gravliths (v$VERSION)"
TICKS=$(getconf CLK_TCK)

source bench/private_x.sh
start_private_x 1920x1080

# The process's user and system time, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
now_ns() { date +%s%N; }

# Runs the game with the given environment on its title screen for the
# measured seconds and prints "PRESENTS_PER_SECOND CPU_PER_CENT".
measure() {
  local log=$WORK/presents pid window start_ns end_ns start_ticks end_ticks
  rm -f "$log"
  env "$@" SDL_AUDIODRIVER=dummy GRAVLITHS_PRESENT_LOG="$log" LD_PRELOAD="$COUNTER" "$GAME" >/dev/null 2>&1 &
  pid=$!
  window=$(xdotool search --sync --onlyvisible --name "^$(sed 's/[().]/\\&/g' <<<"$CAPTION")\$" | head -n1)
  # The intro sweep's 1.4 s go by before the title screen is measured.
  sleep 2
  start_ns=$(now_ns) start_ticks=$(cpu_ticks "$pid")
  sleep "$SECONDS_MEASURED"
  end_ns=$(now_ns) end_ticks=$(cpu_ticks "$pid")
  # Esc held until the game has seen it and ended.
  xdotool windowfocus --sync "$window" keydown Escape
  wait "$pid" || { echo "vsync.sh: the game ended with status $?" >&2; exit 1; }
  xdotool keyup Escape
  [[ -s $log ]] || { echo "vsync.sh: the present counter wrote nothing" >&2; exit 1; }
  awk -v from="$start_ns" -v to="$end_ns" -v ticks=$((end_ticks - start_ticks)) -v hz="$TICKS" '
    $1 >= from && $1 < to { n++ }
    END { s = (to - from) / 1e9; printf "%.1f %.1f\n", n / s, 100 * ticks / hz / s }' "$log"
}

read -r synced_rate synced_cpu < <(measure)
read -r free_rate free_cpu < <(measure SDL_RENDER_VSYNC=0)
share=$(awk -v a="$synced_cpu" -v b="$free_cpu" 'BEGIN { printf "%.0f", (b > 0 ? 100 * a / b : 0) }')

echo "gravliths title screen under Xvfb, $SECONDS_MEASURED s each"
printf '  %-22s %12s %12s\n' "" "presents/s" "CPU share"
printf '  %-22s %12s %11s%%\n' "in step with display" "$synced_rate" "$synced_cpu"
printf '  %-22s %12s %11s%%\n' "SDL_RENDER_VSYNC=0" "$free_rate" "$free_cpu"
echo "  in step, the CPU share is $share % of the share without"
if awk -v r="$synced_rate" -v s="$share" 'BEGIN { exit !(r <= 65 && s <= 40) }'; then
  echo "  goal met: at most 65 presents a second and at most 40 %"
else
  echo "  goal missed: at most 65 presents a second and at most 40 %"
fi
