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

# Samples on standard input, one per line, hold the ship laser's square wave.
laser_in() {
  awk '
    NR > 2 && p2 == 7840 && p1 == 7831 && $1 == 7821 { found = 1 }
    { p2 = p1; p1 = $1 }
    $1 > 5000 { high++ } $1 < -5000 { low++ }
    END { exit !(found && high > 50 && low > 50) }
  '
}
laser_after() { samples_from "$1" | laser_in; }

start_x 1920x1080
start_game_window
poll 10 title_shown "$MAIN" || fail "the title screen did not come"
poll 10 sound_beyond "$SDL_DISKAUDIOFILE" 0 || fail "no sound output in $SDL_DISKAUDIOFILE"

# The ship blinks while it is protected, so it shows in some screenshots
# only. The Gravliths of a new level start more than 180 px from the centre,
# far from this square.
hold_key_until "$MAIN" Return 10 lit_in "$MAIN" "$WORK/play.png" 40x40+492+362 21 ||
  fail "no ship at the centre after Enter ($(lit_pixels "$WORK/play.png" 40x40+492+362) lit pixels)"
FIRED_AT=$(stat -c %s "$SDL_DISKAUDIOFILE")
hold_key_until "$MAIN" space 10 laser_after "$FIRED_AT" ||
  fail "no ship laser in the sound after the shot: $(samples_from "$FIRED_AT" | awk '$1 != 0' | head -n 12 | tr '\n' ' ')"

for i in 0 1 2; do
  icon=$(lit_pixels "$WORK/play.png" "18x26+$((43 + 24 * i))+63")
  ((icon > 10)) || fail "lives icon $((i + 1)) missing ($icon lit pixels)"
done
# Only the icons' lines are pure white there; a Gravlith drifting by is not.
[[ $(white_pixels "$WORK/play.png" "18x26+$((43 + 24 * 3))+63") == 0 ]] || fail "a fourth lives icon is drawn"

head -c "$FIRED_AT" "$SDL_DISKAUDIOFILE" | od -An -v -t d2 -w2 | tr -d ' ' | laser_in &&
  fail "the ship laser sounded before the shot"

end_game_with_esc "$MAIN" 10
[[ $EXIT_STATUS == 0 ]] || fail "Esc: exit status $EXIT_STATUS"
echo "play: ok"
