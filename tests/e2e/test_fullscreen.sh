#!/usr/bin/env bash
# Under a window manager, which carries out a desktop fullscreen request, F11
# and Alt+Enter switch the game window to the whole screen, the picture
# letterboxed between black bars, and back to the place and size it had; the
# game goes on throughout, the Enter of Alt+Enter starts no game, and Esc
# still ends it at once.
source "$(dirname "$0")/lib.sh"
start_x 1920x1080
openbox >/dev/null 2>&1 &
WM_PID=$!
trap 'kill $WM_PID 2>/dev/null || true; cleanup' EXIT
end=$((SECONDS + 10))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
  ((SECONDS < end)) || fail "the window manager did not start"
  sleep 0.05
done
start_game_window

# Waits until the window has this geometry "X,Y WxH"; fails with what it had.
wait_geometry() {
  local id=$1 want=$2 end=$((SECONDS + 5)) have
  while ((SECONDS < end)); do
    window_geometry "$id"
    have="$WIN_X,$WIN_Y ${WIN_W}x$WIN_H"
    [[ $have == "$want" ]] && return 0
    sleep 0.02
  done
  fail "$CASE: the window is at $have, not $want"
}

xdotool windowsize "$MAIN" 1280 720
end=$((SECONDS + 5))
until window_geometry "$MAIN" && [[ "${WIN_W}x$WIN_H" == 1280x720 ]]; do
  ((SECONDS < end)) || fail "the window did not take 1280 x 720"
  sleep 0.02
done
WINDOWED="$WIN_X,$WIN_Y 1280x720"

# The title screen in the window: the picture at 0.9375 between bars of 160.
check_title_windowed() { check_title "$1" 160 0.9375 "${CASE:-the window}"; }

# The title screen, once the intro is over.
end=$((SECONDS + 10))
until screenshot "$MAIN" "$WORK/windowed.png" && (check_title_windowed "$WORK/windowed.png") 2>/dev/null; do
  ((SECONDS < end)) || fail "the title screen did not come"
  sleep 0.1
done

# Waits until a screenshot of the game window passes a check (a command
# given the picture), 3 s at most, as the first frames at a new size may still
# be on their way; fails with the check's complaint.
wait_picture() {
  local end=$((SECONDS + 3)) why
  while true; do
    screenshot "$MAIN" "$WORK/shot.png"
    why=$( ("$@" "$WORK/shot.png") 2>&1) && return 0
    ((SECONDS < end)) || fail "${why#FAIL: }"
    sleep 0.05
  done
}

# The 1440 x 1080 picture between bars of 240, still the title screen.
fullscreen_picture() {
  [[ $(lit_pixels "$1" 240x1080+0+0) == 0 ]] || fail "$CASE: the left bar is not black"
  [[ $(lit_pixels "$1" 240x1080+1680+0) == 0 ]] || fail "$CASE: the right bar is not black"
  check_title "$1" 240 1.40625 "$CASE, in fullscreen"
}

for CASE in F11 alt+Return; do
  press_key "$MAIN" "$CASE"
  wait_geometry "$MAIN" "0,0 1920x1080"
  wait_picture fullscreen_picture
  press_key "$MAIN" "$CASE"
  wait_geometry "$MAIN" "$WINDOWED"
  wait_picture check_title_windowed
done

kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended on the fullscreen keys"
end_game_with_esc "$MAIN" 10
[[ $EXIT_STATUS == 0 ]] || fail "Esc: exit status $EXIT_STATUS"
echo "fullscreen: ok"
