#!/usr/bin/env bash
# About two seconds after start the title screen shows "GRAVLITHS" in white
# at X 317, Y 220 in cells 30 wide and 60 high, 43.5 pixels apart; in a
# 1280 x 720 window the same picture is scaled by 0.9375 between black bars.
# The lab writes the same picture as a PNG and refuses a file it cannot write.
source "$(dirname "$0")/lib.sh"

"$LAB" run --seed 5 --frames 120 --png "$WORK/lab.png" >/dev/null
[[ $(identify -format "%w %h %[channels] %z" "$WORK/lab.png") == "1024 768 srgb 8" ]] ||
  fail "lab picture is $(identify -format "%w %h %[channels] %z" "$WORK/lab.png")"
check_figure "$WORK/lab.png" title 0 1 "lab picture"

status=0
"$LAB" run --seed 5 --frames 1 --png "$WORK/no/such/dir/x.png" >"$WORK/out" 2>"$WORK/err" || status=$?
[[ $status == 2 ]] || fail "unwritable PNG: exit status $status"
[[ $(wc -l <"$WORK/err") == 1 ]] || fail "unwritable PNG: stderr is not one line: $(cat "$WORK/err")"

start_x 1920x1080
start_game_window
expect_title "$MAIN" window

# The scaled title has been presented: the window has its new size, the
# title is where the scaled picture puts it, and both bars are black.
xdotool windowsize "$MAIN" 1280 720
poll 10 resized_to "$MAIN" 1280x720 || fail "resize gave ${WIN_W}x${WIN_H}"
expect_window 10 "$MAIN" "$(letterbox_probes title 160 0.9375 1280 720)" letterboxed "scaled window"
echo "title screen: ok"
