#!/usr/bin/env bash
# Sound: through SDL's disk driver the game streams its samples to a file
# from the start, silent on the title screen and sounding once a game runs
# and fires; with an audio driver that does not exist the game starts all the
# same, runs silent, says nothing, and Esc ends it.
source "$(dirname "$0")/lib.sh"
start_x 1280x1024

# The number of non-zero 16-bit samples in a raw sound file.
loud_samples() {
  od -An -v -td2 -w2 "$1" | awk '$1 != 0 { n++ } END { print n + 0 }'
}

# More than COUNT non-zero samples have reached the sound file.
louder_than() { (($(loud_samples "$WORK/sound.raw") > $1)); }

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$WORK/sound.raw
start_game_window
poll "$TITLE_WAIT" title_shown "$MAIN" || fail "the title screen did not come"
poll 10 sound_beyond "$WORK/sound.raw" 0 || fail "disk driver: nothing written"
size1=$(stat -c %s "$WORK/sound.raw")
[[ $(loud_samples "$WORK/sound.raw") == 0 ]] || fail "the title screen is not silent"

# Enter until the ship is there, then Space until the sound comes; a ship
# lost meanwhile cannot fail it: the next one fires while Space is held.
hold_key_until "$MAIN" Return 10 lit_in "$MAIN" "$WORK/play.png" 40x40+492+362 21 || fail "Enter started no game"
hold_key_until "$MAIN" space 10 louder_than 1000 || fail "playing and firing: no sound reached the file"
sound_beyond "$WORK/sound.raw" "$size1" || fail "disk driver: the file stopped growing at $size1 bytes"

end_game_with_esc "$MAIN" 10
[[ $EXIT_STATUS == 0 ]] || fail "disk driver: exit status $EXIT_STATUS"

export SDL_AUDIODRIVER=nonexistent
rm -f "$WORK/sound.raw"
start_game_window
poll "$TITLE_WAIT" title_shown "$MAIN" || fail "no audio driver: the game did not run on to the title screen"
end_game_with_esc "$MAIN" 10
[[ $EXIT_STATUS == 0 ]] || fail "no audio driver: exit status $EXIT_STATUS"
[[ ! -s $WORK/game.err ]] || fail "no audio driver: the game printed: $(head -c 300 "$WORK/game.err")"
[[ ! -e $WORK/sound.raw ]] || fail "no audio driver: sound was written anyway"
echo "sound: ok"
