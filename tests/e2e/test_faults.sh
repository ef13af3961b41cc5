#!/usr/bin/env bash
# The game under a window manager survives odd window sizes and minimising,
# presents again when restored, drops held keys the moment it loses the focus,
# and closes cleanly from the window's close button.
source "$(dirname "$0")/lib.sh"
start_x 1920x1080
start_window_manager

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$WORK/audio.raw
start_game_window

alive() { kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended: $1"; }

# The title's prompt blinks, so frames are being presented when a screenshot
# of its row differs from the first one taken.
prompt_row() {
  screenshot "$MAIN" "$WORK/p.png"
  convert "$WORK/p.png" -resize 1024x768\! -crop 700x40+280+415 +repage "$1"
}
prompt_changed() {
  prompt_row "$WORK/prompt.png"
  [[ $(compare -metric AE "$WORK/prompt0.png" "$WORK/prompt.png" null: 2>&1 || true) != 0 ]]
}
presenting() {
  prompt_row "$WORK/prompt0.png"
  poll 5 prompt_changed
}

for size in "1 1" "4096 3072" "1024 768"; do
  xdotool windowsize "$MAIN" $size
  poll 5 resized_to "$MAIN" "${size/ /x}" || fail "the window did not take the size $size"
  alive "after resizing to $size"
done
presenting || fail "no new frames after the resizes"

xdotool windowminimize "$MAIN"
poll 5 mapped_as "$MAIN" IsUnMapped || fail "the window was not minimised"
alive "while minimised"
wmctrl -i -a "$MAIN"
poll 5 mapped_as "$MAIN" IsViewable || fail "the window was not restored"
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
# The last 8192 samples written carry the thrust noise.
thrusting() { (($(thrust_level $(($(samples) - 8192))) > 1000)); }
# The sound file holds this many samples: sound_reaches SAMPLES.
sound_reaches() { (($(samples) >= $1)); }

xdotool windowactivate --sync "$MAIN"
hold_key_until "$MAIN" Return 10 lit_in "$MAIN" "$WORK/play.png" 40x40+492+362 21 || fail "Enter started no game"
xdotool keydown Up keydown space
# A ship lost meanwhile cannot fail this: the next one thrusts while Up is
# held.
poll 10 thrusting || fail "no thrust noise while Up is held"

xclock >/dev/null 2>&1 &
CLOCK_PID=$!
xdotool windowfocus --sync "$(xdotool search --sync --onlyvisible --class xclock | head -n1)"
focus_lost=$(samples)
# SDL takes the focus change on after about 200 ms, and the buffers queued
# ahead of the device hold another 93 ms: look from 370 ms (8192 samples) on.
poll 10 sound_reaches $((focus_lost + 2 * 8192)) || fail "the sound stopped after the focus went"
(( $(thrust_level $((focus_lost + 8192))) < 200 )) || fail "thrust noise goes on without the focus"
xdotool keyup Up keyup space
kill $CLOCK_PID

wmctrl -i -c "$MAIN"
wait_exit 3
[[ $EXIT_STATUS == 0 ]] || fail "close button: exit status $EXIT_STATUS"
echo "faults: ok"
