#!/usr/bin/env bash
# P pauses a game in play: the picture stands still with "PAUSED" at its
# centre and the sound falls silent; P again goes on, picture and sound
# moving again. Losing the focus in play pauses too, and getting it back does
# not go on. M silences the sound while the game goes on, and M again brings
# it back.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_comforts.sh"

capture_sound_to_disk

start_x 1920x1080
start_window_manager
start_game_window
poll "$TITLE_WAIT" title_shown "$MAIN" || fail "the title screen did not come"
hold_key_until "$MAIN" Return 10 lit_in "$MAIN" "$WORK/play.png" 40x40+492+362 21 || fail "Enter started no game"
check_pause_and_mute
end_game_with_esc "$MAIN" 10
[[ $EXIT_STATUS == 0 ]] || fail "Esc: exit status $EXIT_STATUS"
echo "pause: ok"
