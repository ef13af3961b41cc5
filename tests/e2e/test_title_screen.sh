#!/usr/bin/env bash
# About two seconds after start the title screen shows "GRAVLITHS" in white
# at X 317, Y 220 in cells 30 wide and 60 high, 43.5 pixels apart; in a
# 1280 x 720 window the same picture is scaled by 0.9375 between black bars.
# The lab writes the same picture as a PNG and refuses a file it cannot write.
source "$(dirname "$0")/lib.sh"

"$LAB" run --seed 5 --frames 120 --png "$WORK/lab.png" >/dev/null
[[ $(identify -format "%w %h %[channels] %z" "$WORK/lab.png") == "1024 768 srgb 8" ]] ||
  fail "lab picture is $(identify -format "%w %h %[channels] %z" "$WORK/lab.png")"
check_title "$WORK/lab.png" 0 1 "lab picture"

status=0
"$LAB" run --seed 5 --frames 1 --png "$WORK/no/such/dir/x.png" >"$WORK/out" 2>"$WORK/err" || status=$?
[[ $status == 2 ]] || fail "unwritable PNG: exit status $status"
[[ $(wc -l <"$WORK/err") == 1 ]] || fail "unwritable PNG: stderr is not one line: $(cat "$WORK/err")"

start_x 1920x1080
start_game_window
# A Gravlith drifting over the title hides a point for a moment: the title
# has to show whole in one screenshot at least; the last one taken says what
# is missing when none does.
poll 10 title_shown "$MAIN" || check_title "$WORK/title-poll.png" 0 1 "window"

# The scaled title has been presented: the window has its new size and the
# title is where the scaled picture puts it.
scaled_title_shown() {
  window_geometry "$MAIN" && [[ "${WIN_W}x$WIN_H" == 1280x720 ]] && screenshot "$MAIN" "$WORK/scaled.png" &&
    (check_title "$WORK/scaled.png" 160 0.9375 "scaled window") 2>/dev/null
}
xdotool windowsize "$MAIN" 1280 720
if ! poll 10 scaled_title_shown; then
  [[ $WIN_W == 1280 && $WIN_H == 720 ]] || fail "resize gave ${WIN_W}x${WIN_H}"
  check_title "$WORK/scaled.png" 160 0.9375 "scaled window"
fi
[[ $(lit_pixels "$WORK/scaled.png" 160x720+0+0) == 0 ]] || fail "left bar is not black"
[[ $(lit_pixels "$WORK/scaled.png" 160x720+1120+0) == 0 ]] || fail "right bar is not black"
echo "title screen: ok"
