#!/usr/bin/env bash
# The Windows program under Wine, on Xvfb with a window manager. With sound
# captured through Wine's ALSA driver into a file: the splash at 960 x 540 in
# the middle of the screen with its title line, the game window's caption
# and client size, the title screen's pixels at 1:1 where the lab draws them,
# a silent title screen, Enter starting a game, the ship's laser in the sound
# once Space fires, Esc ending the program with 0. Without any sound driver:
# the game runs silent and says nothing; closing the splash (Alt+F4)
# dismisses it and the game window follows; F11 and Alt+Enter switch to a
# borderless window over the whole screen with the picture between black
# bars (Alt+Enter starting no game) and back; Esc in full screen still ends
# it with 0. Left alone, the splash goes by its timer, and the game window's
# close button ends the program with 0. An Esc that dismissed the splash and
# is held on does not end the game.
source "$(dirname "$0")/lib_wine.sh"

capture_sound
sound_grows_past() {
  (($(sample_count) > $1))
}
laser_after() { samples_from "$1" | laser_in; }
# A game runs: the ship at the centre and the first lives icon at the top
# left, which the title screen does not have.
game_started() {
  screenshot "$MAIN" "$WORK/play.png" && probe "$WORK/play.png" lit 40x40+492+362 white "$(icon_at 0)" &&
    ((PROBED[0] > 20 && PROBED[1] > 0))
}

"$LAB" run --seed 5 --frames 120 --png "$WORK/lab.png" >/dev/null
check_figure "$WORK/lab.png" title 0 1 "lab picture"

start_x 1920x1080
start_window_manager
make_prefix

# --- With sound ---
start_game_splash
poll 10 geometry_is "$SPLASH" 480 270 960 540 ||
  fail "splash at $WIN_X,$WIN_Y size ${WIN_W}x$WIN_H, not 960 x 540 at 480,270"
# The title line in its colour, in the label's box.
screenshot "$SPLASH" "$WORK/splash.png"
probe "$WORK/splash.png" $SPLASH_TITLE_LINE
read -r _ count <<<"${PROBED[0]}"
((count > 100)) || fail "splash: the title line has $count pixels of its colour"

# The splash goes by its timer: a key sent to it as it went would start a
# game in the game window.
MAIN=$(wait_window "$MAIN_NAME" 15) || fail "the game window did not appear"
window_geometry "$MAIN"
[[ "$WIN_W $WIN_H" == "1024 768" ]] || fail "client area ${WIN_W}x$WIN_H, not 1024 x 768"
focus_window "$MAIN"
expect_title "$MAIN" window

poll 10 sound_grows_past 4096 || fail "no sound reached $SOUND"
[[ $(head -c 44 "$SOUND" | od -An -v -t x1 | tr -d ' \n') =~ ^52494646........57415645666d742010000000010001002256000044ac000002001000 ]] ||
  fail "sound file is not 22050 Hz mono 16-bit PCM: $(head -c 44 "$SOUND" | od -An -t x1 | tr -d '\n')"
title_samples=$(sample_count)
[[ $(samples_from 0 | head -n "$title_samples" | awk '$1 != 0' | wc -l) == 0 ]] || fail "the title screen is not silent"

# The ship is seen at its start, while it is protected; a ship lost after
# that cannot fail the shot: the next one comes to the centre and fires
# while Space is held.
hold_key_until "$MAIN" Return 10 game_started || fail "Enter did not start a game: no ship at the centre, no lives"
fired_at=$(sample_count)
hold_key_until "$MAIN" space 10 laser_after "$fired_at" || fail "no ship laser in the sound after Space"

end_game_with_esc "$MAIN" 10
[[ $EXIT_STATUS == 0 ]] || fail "Esc: exit status $EXIT_STATUS"

# --- Without a sound driver ---
export WINEDLLOVERRIDES=$WINE_SILENT_OVERRIDES
rm -f "$SOUND"
start_game_splash
press_key "$SPLASH" alt+F4 || fail "the splash went by its timer before Alt+F4 could close it"
MAIN=$(wait_window "$MAIN_NAME" 15) || fail "closing the splash: the game window did not follow"
focus_window "$MAIN"
expect_title "$MAIN" "no driver, the title screen"
window_geometry "$MAIN"
framed="$WIN_X $WIN_Y $WIN_W $WIN_H"

# KEY switches to a borderless window over the whole screen, the title
# between black bars.
to_full_screen() {
  local key=$1
  hold_key_until "$MAIN" "$key" 10 geometry_is "$MAIN" 0 0 1920 1080 || fail "$key: the window is $WIN_X,$WIN_Y ${WIN_W}x$WIN_H"
  expect_window 10 "$MAIN" "$FULL_SCREEN_TITLE_PROBES" letterboxed "$key full screen"
}
# Each key switches there and back; Esc then ends the game from full screen.
for key in F11 alt+Return; do
  to_full_screen "$key"
  hold_key_until "$MAIN" "$key" 10 geometry_is "$MAIN" $framed || fail "$key again: the window is $WIN_X,$WIN_Y ${WIN_W}x$WIN_H, not $framed"
done
to_full_screen F11
end_game_with_esc "$MAIN" 10
[[ $EXIT_STATUS == 0 ]] || fail "no driver, full screen: Esc gave exit status $EXIT_STATUS"
[[ ! -s $WORK/game.err && ! -s $WORK/game.out ]] || fail "no driver: the game printed: $(head -c 300 "$WORK/game.err")"
[[ ! -e $SOUND ]] || fail "no driver: sound was written anyway"

start_game_splash
MAIN=$(wait_window "$MAIN_NAME" 15) || fail "the splash's timer did not give way to the game window"
wmctrl -i -c "$MAIN"
wait_exit 10
[[ $EXIT_STATUS == 0 ]] || fail "close button: exit status $EXIT_STATUS"

# Esc dismisses the splash and is held on until the title shows: the game
# does not end; let go, Esc pressed again ends it.
start_game_splash
focus_window "$SPLASH"
xdotool keydown Escape
MAIN=$(wait_window "$MAIN_NAME" 15) || fail "held Esc: the game window did not follow the splash"
expect_title "$MAIN" "held Esc"
kill -0 "$GAME_PID" 2>/dev/null || fail "held Esc: the game ended"
xdotool keyup Escape
end_game_with_esc "$MAIN" 10
[[ $EXIT_STATUS == 0 ]] || fail "held Esc, then Esc: exit status $EXIT_STATUS"
echo "windows program: ok"
