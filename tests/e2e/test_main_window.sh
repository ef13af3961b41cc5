#!/usr/bin/env bash
# The main window opens centred with a 1024 x 768 client area and its caption,
# letterboxes the picture when resized, and Esc ends the game at once.
source "$(dirname "$0")/lib.sh"
start_x 1920x1080
start_game_window

window_geometry "$MAIN"
[[ $WIN_W == 1024 && $WIN_H == 768 ]] || fail "client is ${WIN_W}x${WIN_H}, not 1024x768"
[[ $WIN_X == 448 && $WIN_Y == 156 ]] || fail "window at $WIN_X,$WIN_Y, not centred at 448,156"

xdotool windowsize "$MAIN" 1280 720
poll 5 resized_to "$MAIN" 1280x720 || fail "resize gave ${WIN_W}x${WIN_H}"
# The picture is 960 px wide between bars of 160 px. Once the new size is
# presented the score's strokes are pure white where the picture scaled by
# 0.9375 puts them, and both bars are black from top to bottom; until then
# the window may still show the old picture at 1:1.
expect_window 5 "$MAIN" "$(letterbox_probes score 160 0.9375 1280 720)" letterboxed "scaled window, score"

end_game_with_esc "$MAIN" 10
[[ $EXIT_STATUS == 0 ]] || fail "Esc: exit status $EXIT_STATUS"
echo "main window: ok"
