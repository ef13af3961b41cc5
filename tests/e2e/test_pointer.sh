#!/usr/bin/env bash
# The mouse pointer shows over the splash and over the game window, and is
# hidden over the game in fullscreen, whether F11 or the window manager made
# it; back in the window it shows again.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_comforts.sh"
start_x 1920x1080
start_window_manager
at_geometry() { window_geometry "$1" && [[ "$WIN_X,$WIN_Y ${WIN_W}x$WIN_H" == "$2" ]]; }

start_game_splash
expect_pointer "$SPLASH" shown splash
# The splash goes by its timer, as in start_game_window.
MAIN=$(wait_window "$MAIN_NAME" 15) || fail "the game window did not appear"
focus_window "$MAIN"
expect_pointer "$MAIN" shown "game window"
window_geometry "$MAIN"
WINDOWED="$WIN_X,$WIN_Y ${WIN_W}x$WIN_H"

hold_key_until "$MAIN" F11 10 at_geometry "$MAIN" "0,0 1920x1080" || fail "F11 did not switch to fullscreen"
expect_pointer "$MAIN" hidden "game in fullscreen"
hold_key_until "$MAIN" F11 10 at_geometry "$MAIN" "$WINDOWED" || fail "F11 did not switch back to the window"
expect_pointer "$MAIN" shown "game window after fullscreen"

wmctrl -i -r "$MAIN" -b add,fullscreen
poll 10 at_geometry "$MAIN" "0,0 1920x1080" || fail "the window manager did not make the window fullscreen"
expect_pointer "$MAIN" hidden "game in the window manager's fullscreen"
wmctrl -i -r "$MAIN" -b remove,fullscreen
poll 10 at_geometry "$MAIN" "$WINDOWED" || fail "the window manager did not bring the window back"
expect_pointer "$MAIN" shown "game window after the window manager's fullscreen"

end_game_with_esc "$MAIN" 10
[[ $EXIT_STATUS == 0 ]] || fail "Esc: exit status $EXIT_STATUS"
echo "pointer: ok"
