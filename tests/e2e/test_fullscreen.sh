#!/usr/bin/env bash
# Under a window manager, which carries out a desktop fullscreen request, F11
# and Alt+Enter switch the game window to the whole screen, the picture
# letterboxed between black bars, and back to the place and size it had (or
# to the maximised window); a fullscreen the window manager made by itself
# counts as one; the game goes on throughout, the Enter of Alt+Enter starts no
# game, and Esc still ends it at once.
source "$(dirname "$0")/lib.sh"
start_x 1920x1080
start_window_manager
start_game_window

# The window has the geometry "X,Y WxH", or another one.
at_geometry() { window_geometry "$1" && [[ "$WIN_X,$WIN_Y ${WIN_W}x$WIN_H" == "$2" ]]; }
window_geometry_changed_from() { window_geometry "$1" && [[ "$WIN_X,$WIN_Y ${WIN_W}x$WIN_H" != "$2" ]]; }
switch_to() {
  hold_key_until "$MAIN" "$CASE" 10 at_geometry "$MAIN" "$1" ||
    fail "$CASE: the window is at $WIN_X,$WIN_Y ${WIN_W}x$WIN_H, not $1"
}

# The title screen in the window: the picture at 0.9375 between bars of 160.
WINDOWED_PROBES="figure title 160 0.9375"
windowed_picture() { [[ ${PROBED[0]} == ok ]] || fail "$CASE, in the window: ${PROBED[0]}"; }

CASE="1280 x 720"
xdotool windowsize "$MAIN" 1280 720
poll 5 resized_to "$MAIN" 1280x720 || fail "the window did not take 1280 x 720"
WINDOWED="$WIN_X,$WIN_Y 1280x720"
poll "$TITLE_WAIT" window_passes "$MAIN" "$WINDOWED_PROBES" windowed_picture || fail "the title screen did not come"

# Each switch is held until the window has taken its new geometry; a held
# key's repeats switch nothing. The first frames at a new size may still be
# on their way, so the picture is looked at until it passes.
for CASE in F11 alt+Return; do
  switch_to "0,0 1920x1080"
  expect_window 3 "$MAIN" "$FULL_SCREEN_TITLE_PROBES" letterboxed "$CASE, in fullscreen"
  switch_to "$WINDOWED"
  expect_window 3 "$MAIN" "$WINDOWED_PROBES" windowed_picture
done

kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended on the fullscreen keys"

# The window manager's state of the window holds this state.
wm_state_has() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q "$2"; }

# The window manager's own fullscreen (a desktop shortcut) is fullscreen to
# the game too: the first F11 brings the window back.
CASE=F11
wmctrl -i -r "$MAIN" -b add,fullscreen
poll 5 at_geometry "$MAIN" "0,0 1920x1080" || fail "the window manager did not make the window fullscreen"
switch_to "$WINDOWED"

# From a maximised window, fullscreen comes back to the maximised window,
# and un-maximising it then restores the size it had before.
wmctrl -i -r "$MAIN" -b add,maximized_vert,maximized_horz
poll 5 wm_state_has "$MAIN" _NET_WM_STATE_MAXIMIZED_HORZ || fail "the window manager did not maximise the window"
poll 5 window_geometry_changed_from "$MAIN" "$WINDOWED" || fail "the maximised window kept its size"
MAXIMIZED="$WIN_X,$WIN_Y ${WIN_W}x$WIN_H"
switch_to "0,0 1920x1080"
switch_to "$MAXIMIZED"
wm_state_has "$MAIN" _NET_WM_STATE_MAXIMIZED_HORZ || fail "back from fullscreen, the window is no longer maximised"
wmctrl -i -r "$MAIN" -b remove,maximized_vert,maximized_horz
poll 5 at_geometry "$MAIN" "$WINDOWED" ||
  fail "un-maximised, the window is at $WIN_X,$WIN_Y ${WIN_W}x$WIN_H, not $WINDOWED"
# Esc ends the game from fullscreen too.
CASE=F11
switch_to "0,0 1920x1080"
end_game_with_esc "$MAIN" 10
[[ $EXIT_STATUS == 0 ]] || fail "Esc in fullscreen: exit status $EXIT_STATUS"
echo "fullscreen: ok"
