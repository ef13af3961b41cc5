#!/usr/bin/env bash
# The Windows program under Wine, on Xvfb with a window manager and its sound
# captured: the pause and the mute of a game in play as on Linux (P pauses
# with the notice shown, the picture still and the sound silent, P goes on,
# losing the focus pauses and its return does not go on, M silences and M
# again brings the sound back), Pause pauses and goes on as P does, and the
# mouse pointer shows over the splash and the window and is hidden over the
# game in fullscreen.
source "$(dirname "$0")/lib_wine.sh"
source "$(dirname "$0")/../../e2e/lib_comforts.sh"

capture_sound
game_started() {
  screenshot "$MAIN" "$WORK/play.png" && probe "$WORK/play.png" white "$(icon_at 0)" && ((PROBED[0] > 0))
}

start_x 1920x1080
start_window_manager
make_prefix
start_game_splash
expect_pointer "$SPLASH" shown splash
# The splash goes by its timer, as in start_game_window.
MAIN=$(wait_window "$MAIN_NAME" 15) || fail "the game window did not appear"
focus_window "$MAIN"
expect_pointer "$MAIN" shown "game window"
window_geometry "$MAIN"
framed="$WIN_X $WIN_Y $WIN_W $WIN_H"

hold_key_until "$MAIN" Return 10 game_started || fail "Enter did not start a game"
check_pause_and_mute
hold_key_until "$MAIN" Pause 10 notice_shown || fail "Pause did not pause: $(paused_figure)"
hold_key_until "$MAIN" Pause 10 notice_gone || fail "Pause did not go on"

hold_key_until "$MAIN" F11 10 geometry_is "$MAIN" 0 0 1920 1080 || fail "F11: the window is $WIN_X,$WIN_Y ${WIN_W}x$WIN_H"
expect_pointer "$MAIN" hidden "game in fullscreen"
hold_key_until "$MAIN" F11 10 geometry_is "$MAIN" $framed || fail "F11 again: the window is $WIN_X,$WIN_Y ${WIN_W}x$WIN_H"
expect_pointer "$MAIN" shown "game window after fullscreen"

end_game_with_esc "$MAIN" 10
[[ $EXIT_STATUS == 0 ]] || fail "Esc: exit status $EXIT_STATUS"
echo "windows comforts: ok"
