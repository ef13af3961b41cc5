#!/usr/bin/env bash
# The pause and the mute in the lab's key files. A pause in play holds the
# whole world still, whatever keys are down meanwhile, and once resumed the
# game goes on as if the paused frames had never been: the run is the one
# without the pause, later by the paused frames. The frozen picture carries
# the notice and nothing else new. P on the title does nothing, and M never
# changes the game.
source "$(dirname "$0")/lib.sh"

# The world lines of a run on standard input from frame FIRST to LAST (or to
# its end), without their frame numbers: worlds FIRST [LAST].
worlds() {
  awk -F '[:,]' -v first="$1" -v last="${2:-1e18}" '$2 >= first && $2 <= last' | sed 's/^{"frame":[0-9]*,//'
}

# 150 frames paused from frame 60 on, with keys held that would thrust, turn,
# fire, jump and start a game; resumed at 210.
printf '%s\n' 0 "10 enter" 12 "30 up left space" "45 up" "60 p" "62 up space shift enter" 200 "210 p" \
  "212 up" "260 space" 262 >"$WORK/paused.keys"
printf '%s\n' 0 "10 enter" 12 "30 up left space" "45 up" 60 "62 up" "110 space" 112 >"$WORK/straight.keys"
"$LAB" run --seed 5 --frames 400 --every 1 --keys "$WORK/paused.keys" >"$WORK/paused"
"$LAB" run --seed 5 --frames 250 --every 1 --keys "$WORK/straight.keys" >"$WORK/straight"

[[ $(worlds 59 59 <"$WORK/paused") == "$(worlds 59 59 <"$WORK/straight")" ]] || fail "the runs differ before the pause"
frozen=$(worlds 60 209 <"$WORK/paused" | sort -u)
[[ $(wc -l <<<"$frozen") == 1 && $frozen == "$(worlds 59 59 <"$WORK/paused")" ]] ||
  fail "the world changed while paused: $(worlds 59 209 <"$WORK/paused" | sort | uniq -c | head -n 3)"
grep -q '"mode":"playing"' <<<"$frozen" || fail "not in play while paused: $frozen"
diff <(worlds 210 <"$WORK/paused") <(worlds 60 <"$WORK/straight") >"$WORK/diff" ||
  fail "after the resume the game did not go on as without the pause: $(head -n 4 "$WORK/diff")"

# The frozen picture is the unpaused one with the notice at the centre.
"$LAB" run --seed 5 --frames 100 --keys "$WORK/paused.keys" --png "$WORK/paused.png" >/dev/null
"$LAB" run --seed 5 --frames 60 --keys "$WORK/straight.keys" --png "$WORK/straight.png" >/dev/null
changed=$(convert "$WORK/paused.png" "$WORK/straight.png" -compose difference -composite -threshold 0 \
  -format '%@' info:)
[[ $changed =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no notice in the paused picture ($changed)"
read -r w h x y <<<"${BASH_REMATCH[*]:1}"
((x >= 380 && x + w <= 644 && y >= 355 && y + h <= 472)) || fail "the pause changed the picture outside the notice: $changed"
((w > 250 && h > 100)) || fail "the notice is too small: $changed"

# P on the title screen, and M anywhere, change nothing.
printf '%s\n' 0 "5 p" 7 "9 p m" 11 "20 enter" 22 "30 m" 32 "40 up m" 50 "60 m space" 61 >"$WORK/title.keys"
printf '%s\n' 0 "20 enter" 22 "40 up" 50 "60 space" 61 >"$WORK/plain.keys"
"$LAB" run --seed 8 --frames 200 --every 1 --keys "$WORK/title.keys" --png "$WORK/title.png" >"$WORK/title"
"$LAB" run --seed 8 --frames 200 --every 1 --keys "$WORK/plain.keys" --png "$WORK/plain.png" >"$WORK/plain"
cmp -s "$WORK/title" "$WORK/plain" || fail "P on the title or M changed the game"
cmp -s "$WORK/title.png" "$WORK/plain.png" || fail "P on the title or M changed the picture"
echo "lab pause: ok"
