#!/usr/bin/env bash
# Game controllers on Windows, through XInput: a stand-in for xinput1_4.dll
# beside the program, preferred by Wine to its own, reports the pads that a
# file beside it describes. A pad plugged in while the title screen shows is
# found; its A, pressed once the pad is there, starts a game (three lives
# icons); its stick held left turns the ship; pulled out with the stick still
# held, it lets go at once and the ship stops turning. The program imports no controller DLL: it loads one
# while it runs, and where none loads it runs as before and says nothing.
# Usage: test_controllers.sh GRAVLITHS.EXE LAB XINPUT_STAND_IN.DLL
APP=$(mktemp -d)
cp "${1:?usage: test_controllers.sh GRAVLITHS.EXE LAB XINPUT_STAND_IN.DLL}" "$APP/gravliths.exe"
cp "${3:?usage: test_controllers.sh GRAVLITHS.EXE LAB XINPUT_STAND_IN.DLL}" "$APP/xinput1_4.dll"
source "$(dirname "$0")/lib_wine.sh" "$APP/gravliths.exe" "$2"
MORE_CLEANUP+=('rm -rf "$APP"')
export WINEDLLOVERRIDES="$WINE_SILENT_OVERRIDES;xinput1_4=n,b"

# The program imports system DLLs only; the controllers' DLL is loaded when it runs.
imports=$(x86_64-w64-mingw32-objdump -p "$EXE" | awk '/DLL Name:/ { print $3 }') || fail "cannot read the program's imports"
[[ -n $imports ]] || fail "the program imports nothing"
while read -r dll; do
  [[ ${dll,,} =~ ^(gdi32|kernel32|msvcrt|ole32|user32|winmm)\.dll$ ]] || fail "the program imports $dll, which is no system DLL it needs"
done <<<"$imports"

# The pads plugged in, one line each: SLOT BUTTONS LEFT_X LEFT_Y RIGHT_TRIGGER
# as XInput's fields give them; none at all unplugs every pad. The file is
# replaced in one step, so the stand-in never reads half of it.
PADS=$APP/pads.txt
A=0x1000
set_pads() {
  printf '%s\n' "$@" >"$PADS.new" && mv "$PADS.new" "$PADS"
}

# The pure white of the three lives icons at the top left.
ICONS="white $(icon_at 0) white $(icon_at 1) white $(icon_at 2)"
# A game runs: three lives icons.
lives_shown() {
  screenshot "$MAIN" "$WORK/play.png" && probe "$WORK/play.png" $ICONS &&
    ((PROBED[0] > 0 && PROBED[1] > 0 && PROBED[2] > 0))
}
# The ship at the centre as its white lines, into SHIP; false while it is
# hidden (it blinks while it is protected). How many lives icons the same
# screenshot shows goes into SHIPS.
SHIP_BOX=40x40+492+364
ship_seen() {
  screenshot "$MAIN" "$WORK/ship.png" && probe "$WORK/ship.png" white "$SHIP_BOX" white-shape "$SHIP_BOX" $ICONS &&
    SHIPS=$(((PROBED[2] > 0) + (PROBED[3] > 0) + (PROBED[4] > 0))) && ((PROBED[0] > 10)) && SHIP=${PROBED[1]}
}
# The ship shows turned away from HEADING.
ship_turned_from() { ship_seen && [[ $SHIP != "$1" ]]; }
# The ship shows at rest: the same in two pictures in a row.
ship_at_rest() {
  ship_seen || return
  local first=$SHIP
  poll 5 ship_seen && [[ $SHIP == "$first" ]]
}

start_x 1920x1080
start_window_manager
make_prefix
start_game_window
poll "$TITLE_WAIT" title_shown "$MAIN" || fail "the title screen did not come"

# A button held as its pad is found counts only once it is let go, and the
# pad is found within a second: A is pressed, and let go for as long as a
# look takes, until a game runs.
a_press_starts_game() {
  set_pads "0 $A 0 0 0"
  lives_shown && return
  set_pads "0 0 0 0 0"
  lives_shown
}
set_pads "0 0 0 0 0"
poll 10 a_press_starts_game || fail "the pad's A did not start a game: no lives icons"
set_pads "0 0 0 0 0"

# The stick's checks, from the ship's start upright at the centre. It is
# protected for its first 2.5 s only, which a busy machine's screenshots can
# outlast, and a Gravlith may take it after that; so the checks are built so
# that a lost ship cannot fail them: the next ship comes upright at the
# centre, where the stick still held turns it, and a ship the pulled-out pad
# leaves at rest stays at rest, whichever ship it is. The lives icons tell
# whether the ship seen is still the one that stopped.
poll 10 ship_seen || fail "no ship at the centre"
upright=$SHIP
set_pads "0 0 -32768 0 0"
poll 20 ship_turned_from "$upright" || fail "the stick held left did not turn the ship"
set_pads
poll 20 ship_at_rest || fail "the pad pulled out with the stick held left: the ship goes on turning"
stopped=$SHIP ships=$SHIPS
poll 20 ship_seen || fail "no ship at the centre after the pad was pulled out"
if [[ $SHIPS == "$ships" ]]; then
  [[ $SHIP == "$stopped" ]] || fail "the ship turned again after the pad was pulled out"
else
  poll 20 ship_at_rest || fail "the next ship turns after the pad was pulled out"
fi

end_game_with_esc "$MAIN" 10
[[ $EXIT_STATUS == 0 ]] || fail "Esc: exit status $EXIT_STATUS"

# --- Neither of XInput's DLLs to be had ---
export WINEDLLOVERRIDES="$WINE_SILENT_OVERRIDES;xinput1_4,xinput9_1_0="
set_pads "0 0 0 0 0"
start_game_window
poll "$TITLE_WAIT" title_shown "$MAIN" || fail "without XInput: the title screen did not come"
hold_key_until "$MAIN" Return 10 lives_shown || fail "without XInput: Enter did not start a game"
end_game_with_esc "$MAIN" 10
[[ $EXIT_STATUS == 0 ]] || fail "without XInput: Esc gave exit status $EXIT_STATUS"
[[ ! -s $WORK/game.err && ! -s $WORK/game.out ]] || fail "without XInput: the game printed: $(head -c 300 "$WORK/game.err")"
echo "windows controllers: ok"
