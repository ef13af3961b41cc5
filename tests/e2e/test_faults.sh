#!/usr/bin/env bash
# The game under a window manager survives odd window sizes and minimising,
# presents again when restored, drops held keys the moment it loses the focus,
# and closes cleanly from the window's close button.
source "$(dirname "$0")/lib.sh"
start_x 1920x1080
openbox >/dev/null 2>&1 &
WM_PID=$!
trap 'kill $WM_PID 2>/dev/null || true; cleanup' EXIT
sleep 0.5

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$WORK/audio.raw
start_game_window

alive() { kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended: $1"; }

# The title's prompt blinks, so frames are being presented when successive
# screenshots of its row differ.
presenting() {
  local i
  for i in 1 2 3 4 5 6; do
    screenshot "$MAIN" "$WORK/p.png"
    convert "$WORK/p.png" -resize 1024x768\! -crop 700x40+280+415 +repage "$WORK/prompt$i.png"
    ((i > 1)) && [[ $(compare -metric AE "$WORK/prompt1.png" "$WORK/prompt$i.png" null: 2>&1 || true) != 0 ]] &&
      return 0
    sleep 0.12
  done
  return 1
}

for size in "1 1" "4096 3072" "1024 768"; do
  xdotool windowsize "$MAIN" $size
  sleep 0.4
  alive "after resizing to $size"
done
presenting || fail "no new frames after the resizes"

xdotool windowminimize "$MAIN"
sleep 0.6
alive "while minimised"
wmctrl -i -a "$MAIN"
sleep 0.6
alive "after restoring"
presenting || fail "no new frames after restoring from minimised"

# Thrust noise sounds only on every fourth sample of each buffer: those
# samples stand out from their neighbours, while the samples two places on
# stay smooth. Prints by how much the first stand out more, on average; about
# 3000 while the ship thrusts.
thrust_level() {
  local from=$1
  od -An -v -t d2 -j $((from * 2)) -N $((8192 * 2)) "$SDL_DISKAUDIOFILE" | tr -s ' ' '\n' | awk '
    NF { s[n++] = $1 }
    END {
      for (i = 4; i + 2 < n; i++) {
        d = s[i] - (s[i - 1] + s[i + 1]) / 2; if (d < 0) d = -d
        e[i % 4] += d
      }
      printf "%d\n", (e[0] - e[2]) * 4 / n
    }'
}
samples() { echo $(($(stat -c %s "$SDL_DISKAUDIOFILE") / 2 / 512 * 512)); }

xdotool windowactivate --sync "$MAIN"
press_key "$MAIN" Return
sleep 0.3
xdotool keydown Up keydown space
sleep 0.8
at=$(samples)
(( $(thrust_level $((at - 8192))) > 1000 )) || fail "no thrust noise while Up is held"

xclock >/dev/null 2>&1 &
CLOCK_PID=$!
sleep 0.3
xdotool windowfocus --sync "$(xdotool search --sync --onlyvisible --class xclock | head -n1)"
focus_lost=$(samples)
# SDL takes the focus change on after about 200 ms, and the buffers queued
# ahead of the device hold another 93 ms: look from 370 ms on.
sleep 1
(( $(thrust_level $((focus_lost + 8192))) < 200 )) || fail "thrust noise goes on without the focus"
xdotool keyup Up keyup space
kill $CLOCK_PID

wmctrl -i -c "$MAIN"
wait_exit 3
[[ $EXIT_STATUS == 0 ]] || fail "close button: exit status $EXIT_STATUS"
echo "faults: ok"
