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

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$WORK/sound.raw
start_game_window
sleep 1
size1=$(stat -c %s "$WORK/sound.raw" 2>/dev/null || echo 0)
((size1 > 0)) || fail "disk driver: nothing written"
[[ $(loud_samples "$WORK/sound.raw") == 0 ]] || fail "the title screen is not silent"

press_key "$MAIN" Return
sleep 0.3
press_key "$MAIN" space
sleep 0.7
size2=$(stat -c %s "$WORK/sound.raw")
((size2 > size1)) || fail "disk driver: the file stopped growing at $size1 bytes"
(($(loud_samples "$WORK/sound.raw") > 1000)) || fail "playing and firing: no sound reached the file"

press_key "$MAIN" Escape
wait_exit 2
[[ $EXIT_STATUS == 0 ]] || fail "disk driver: exit status $EXIT_STATUS"

export SDL_AUDIODRIVER=nonexistent
rm -f "$WORK/sound.raw"
start_game_window
sleep 0.5
kill -0 "$GAME_PID" 2>/dev/null || fail "no audio driver: the game did not keep running"
press_key "$MAIN" Escape
wait_exit 2
[[ $EXIT_STATUS == 0 ]] || fail "no audio driver: exit status $EXIT_STATUS"
[[ ! -s $WORK/game.err ]] || fail "no audio driver: the game printed: $(head -c 300 "$WORK/game.err")"
[[ ! -e $WORK/sound.raw ]] || fail "no audio driver: sound was written anyway"
echo "sound: ok"
