#!/usr/bin/env bash
# About two seconds after start the title screen shows "GRAVLITHS" in white
# at X 317, Y 220 in cells 30 wide and 60 high, 43.5 pixels apart; in a
# 1280 x 720 window the same picture is scaled by 0.9375 between black bars.
# The lab writes the same picture as a PNG and refuses a file it cannot write.
source "$(dirname "$0")/lib.sh"

# Points on the bright strokes of the title (centres of segments, where the
# one-pixel fringe either side cannot reach) and points in the gaps between
# the cells, as x,y in the 1024 x 768 picture.
LIT=(
  332,220  # G top
  317,235  # G upper left
  375,220  # R top
  419,250  # A middle
  506,280  # L bottom
  550,250  # I centre stroke
  593,220  # T top
  637,250  # H middle
  680,280  # S bottom
)
DARK=(
  347,235  # G has no upper right stroke
  353,235  # gap between G and R
  440,260  # gap between A and V
  419,200  # above the title
)

# Checks the title in a picture whose playfield pixel (x, y) lies at
# (left + floor(x * scale), floor(y * scale)); at scale 1 exactly, otherwise
# within the 3 x 3 pixels round it.
check_title() {
  local png=$1 left=$2 scale=$3 what=$4 point x y
  for point in "${LIT[@]}" "${DARK[@]}"; do
    x=$((left + $(awk -v v="${point%,*}" -v s="$scale" 'BEGIN {print int(v * s)}')))
    y=$(awk -v v="${point#*,}" -v s="$scale" 'BEGIN {print int(v * s)}')
    if [[ " ${LIT[*]} " == *" $point "* ]]; then
      if [[ $scale == 1 ]]; then
        [[ $(pixel "$png" "$x" "$y") == 255,255,255 ]] || fail "$what: $point is $(pixel "$png" "$x" "$y"), not white"
      else
        (($(white_pixels "$png" "3x3+$((x - 1))+$((y - 1))") > 0)) || fail "$what: no white near $point at $x,$y"
      fi
    else
      [[ $(lit_pixels "$png" "1x1+$x+$y") == 0 ]] || fail "$what: $point at $x,$y is lit"
    fi
  done
}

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
sleep 2
screenshot "$MAIN" "$WORK/title.png"
check_title "$WORK/title.png" 0 1 "window"

xdotool windowsize "$MAIN" 1280 720
sleep 0.5
window_geometry "$MAIN"
[[ $WIN_W == 1280 && $WIN_H == 720 ]] || fail "resize gave ${WIN_W}x${WIN_H}"
screenshot "$MAIN" "$WORK/scaled.png"
check_title "$WORK/scaled.png" 160 0.9375 "scaled window"
[[ $(lit_pixels "$WORK/scaled.png" 160x720+0+0) == 0 ]] || fail "left bar is not black"
[[ $(lit_pixels "$WORK/scaled.png" 160x720+1120+0) == 0 ]] || fail "right bar is not black"
echo "title screen: ok"
