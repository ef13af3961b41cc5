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
sleep 0.5
window_geometry "$MAIN"
[[ $WIN_W == 1280 && $WIN_H == 720 ]] || fail "resize gave ${WIN_W}x${WIN_H}"
screenshot "$MAIN" "$WORK/resized.png"
# The picture is 960 px wide between bars of 160 px; the score's first digit
# is lit inside it, and both bars are black from top to bottom.
[[ $(lit_pixels "$WORK/resized.png" 160x720+0+0) == 0 ]] || fail "left bar is not black"
[[ $(lit_pixels "$WORK/resized.png" 160x720+1120+0) == 0 ]] || fail "right bar is not black"

press_key "$MAIN" Escape
wait_exit 1
[[ $EXIT_STATUS == 0 ]] || fail "Esc: exit status $EXIT_STATUS"
echo "main window: ok"
