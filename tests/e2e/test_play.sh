#!/usr/bin/env bash
# Enter on the title starts a game: the ship appears at the centre and three
# lives icons at the top left. Space fires: the ship laser's square wave,
# 7840, 7831, 7821, ... at full level, reaches the sound output after the
# press and not before. Esc ends the game with status 0.
source "$(dirname "$0")/lib.sh"

export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE=$WORK/audio.raw  # raw signed 16-bit mono, 22050 Hz

# The samples of the sound file from a byte offset on, one per line.
samples_from() {
  od -An -v -t d2 -w2 -j "$1" "$SDL_DISKAUDIOFILE" | tr -d ' '
}

start_x 1920x1080
start_game_window
sleep 1.6  # past the opening sweep, on the title screen
[[ -s $SDL_DISKAUDIOFILE ]] || fail "no sound output in $SDL_DISKAUDIOFILE"

press_key "$MAIN" Return
sleep 0.2
FIRED_AT=$(stat -c %s "$SDL_DISKAUDIOFILE")
press_key "$MAIN" space
sleep 0.5

# The ship blinks while it is protected: look a few times. The Gravliths of a
# new level start more than 180 px from the centre, far from this square.
ship=0
for _ in 1 2 3 4 5 6; do
  screenshot "$MAIN" "$WORK/play.png"
  ship=$(lit_pixels "$WORK/play.png" 40x40+492+362)
  ((ship > 0)) && break
  sleep 0.03
done
((ship > 20)) || fail "no ship at the centre ($ship lit pixels)"
for i in 0 1 2; do
  icon=$(lit_pixels "$WORK/play.png" "18x26+$((43 + 24 * i))+63")
  ((icon > 10)) || fail "lives icon $((i + 1)) missing ($icon lit pixels)"
done
# Only the icons' lines are pure white there; a Gravlith drifting by is not.
[[ $(white_pixels "$WORK/play.png" "18x26+$((43 + 24 * 3))+63") == 0 ]] || fail "a fourth lives icon is drawn"

before=$(head -c "$FIRED_AT" "$SDL_DISKAUDIOFILE" | od -An -v -t d2 -w2 | tr -d ' ' | awk '$1 != 0' | wc -l)
[[ $before == 0 ]] || fail "$before non-zero samples before the shot"
samples_from "$FIRED_AT" | awk '
  NR > 2 && p2 == 7840 && p1 == 7831 && $1 == 7821 { found = 1 }
  { p2 = p1; p1 = $1 }
  $1 > 5000 { high++ } $1 < -5000 { low++ }
  END { exit !(found && high > 50 && low > 50) }
' || fail "no ship laser in the sound after the shot: $(samples_from "$FIRED_AT" | awk '$1 != 0' | head -n 12 | tr '\n' ' ')"

press_key "$MAIN" Escape
wait_exit 2
[[ $EXIT_STATUS == 0 ]] || fail "Esc: exit status $EXIT_STATUS"
echo "play: ok"
