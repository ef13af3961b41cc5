#!/usr/bin/env bash
# Under a window manager, which carries out a desktop fullscreen request, F11
# and Alt+Enter switch the game window to the whole screen, the picture
# letterboxed between black bars, and back to the place and size it had; the
# game goes on throughout, the Enter of Alt+Enter starts no game, and Esc
# still ends it at once.
source "$(dirname "$0")/lib.sh"
start_x 1920x1080
start_window_manager
start_game_window

# The window has the geometry "X,Y WxH".
at_geometry() { window_geometry "$1" && [[ "$WIN_X,$WIN_Y ${WIN_W}x$WIN_H" == "$2" ]]; }
switch_to() {
  hold_key_until "$MAIN" "$CASE" 10 at_geometry "$MAIN" "$1" ||
    fail "$CASE: the window is at $WIN_X,$WIN_Y ${WIN_W}x$WIN_H, not $1"
}

# A screenshot of the game window passes a check, a command given the
# picture. The first frames at a new size may still be on their way, so the
# picture is looked at until it passes, and a last failing one is reported.
picture_passes() { screenshot "$MAIN" "$WORK/shot.png" && ("$@" "$WORK/shot.png") 2>/dev/null; }
expect_picture() { poll 3 picture_passes "$@" || "$@" "$WORK/shot.png"; }

# The title screen in the window: the picture at 0.9375 between bars of 160.
windowed_picture() { check_title "$1" 160 0.9375 "$CASE, in the window"; }

# The 1440 x 1080 picture between bars of 240, still the title screen.
fullscreen_picture() {
  [[ $(lit_pixels "$1" 240x1080+0+0) == 0 ]] || fail "$CASE: the left bar is not black"
  [[ $(lit_pixels "$1" 240x1080+1680+0) == 0 ]] || fail "$CASE: the right bar is not black"
  check_title "$1" 240 1.40625 "$CASE, in fullscreen"
}

CASE="1280 x 720"
xdotool windowsize "$MAIN" 1280 720
poll 5 resized_to "$MAIN" 1280x720 || fail "the window did not take 1280 x 720"
WINDOWED="$WIN_X,$WIN_Y 1280x720"
poll 10 picture_passes windowed_picture || fail "the title screen did not come"

# Each switch is held until the window has taken its new geometry; a held
# key's repeats switch nothing.
for CASE in F11 alt+Return; do
  switch_to "0,0 1920x1080"
  expect_picture fullscreen_picture
  switch_to "$WINDOWED"
  expect_picture windowed_picture
done

kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended on the fullscreen keys"
# Esc ends the game from fullscreen too.
CASE=F11
switch_to "0,0 1920x1080"
end_game_with_esc "$MAIN" 10
[[ $EXIT_STATUS == 0 ]] || fail "Esc in fullscreen: exit status $EXIT_STATUS"
echo "fullscreen: ok"
