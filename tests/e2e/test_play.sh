#!/usr/bin/env bash
# Enter on the title starts a game: the ship appears at the centre and three
# lives icons at the top left. Space fires: the ship laser's square wave at
# full level reaches the sound output after the press and not before. Esc ends the game with status 0.
source "$(dirname "$0")/lib.sh"

capture_sound_to_disk
laser_after() { samples_from "$1" | laser_in; }

start_x 1920x1080
start_game_window
poll "$TITLE_WAIT" title_shown "$MAIN" || fail "the title screen did not come"
poll 10 sound_beyond "$SOUND" 0 || fail "no sound output in $SOUND"

# The lives icons' lines and the ship's are pure white, which a Gravlith
# drifting by (before the game too, when one may cross the centre) is not.
white_in() { screenshot "$MAIN" "$WORK/play.png" && probe "$WORK/play.png" white "$1" && ((PROBED[0] >= $2)); }
hold_key_until "$MAIN" Return 10 white_in "$(icon_at 0)" 1 || fail "Enter started no game"
# The lives icons are judged in this first picture of the game, taken while
# the ship is protected: a Gravlith that takes it later cannot fail them.
cp "$WORK/play.png" "$WORK/start.png"
# The ship blinks while it is protected, so it shows in some screenshots
# only; the game has begun, and the screenshots go on until one shows it.
# A ship lost meanwhile cannot fail this or the shot: the next one comes to
# the centre and fires while Space is held.
poll 10 white_in 40x40+492+362 21 || fail "no ship at the centre after Enter (${PROBED[0]:-no} white pixels)"
FIRED_AT=$(sample_count)
hold_key_until "$MAIN" space 10 laser_after "$FIRED_AT" ||
  fail "no ship laser in the sound after the shot: $(samples_from "$FIRED_AT" | awk '$1 != 0' | head -n 12 | tr '\n' ' ')"

# The three lives icons lit, and no fourth, whose place has no pure white.
probe "$WORK/start.png" lit "$(icon_at 0)" lit "$(icon_at 1)" lit "$(icon_at 2)" white "$(icon_at 3)"
for i in 0 1 2; do
  ((PROBED[i] > 10)) || fail "lives icon $((i + 1)) missing (${PROBED[i]} lit pixels)"
done
[[ ${PROBED[3]} == 0 ]] || fail "a fourth lives icon is drawn"

samples_from 0 | head -n "$FIRED_AT" | laser_in &&
  fail "the ship laser sounded before the shot"

end_game_with_esc "$MAIN" 10
[[ $EXIT_STATUS == 0 ]] || fail "Esc: exit status $EXIT_STATUS"
echo "play: ok"
