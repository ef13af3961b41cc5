# Shared helpers of the Windows program's end-to-end tests: the helpers of
# tests/e2e/lib.sh, with the game run under Wine in a prefix of the test's
# own. Sourced by each test_*.sh with the arguments EXE LAB; CTest hands over
# GRAVLITHS_FOREGROUND, the program that names the window Wine holds in front.
FOREGROUND=${GRAVLITHS_FOREGROUND:?the Windows e2e tests need GRAVLITHS_FOREGROUND, the path of gravliths-foreground.exe}
EXE=$(realpath "${1:?usage: test_x.sh GRAVLITHS.EXE LAB}")
LAB_PROGRAM=${2:?usage: test_x.sh GRAVLITHS.EXE LAB}
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/wine-env.sh"
WRAPPER_DIR=$(mktemp -d)
cat >"$WRAPPER_DIR/gravliths" <<EOF
#!/bin/sh
exec ${WINE64[*]@Q} "$EXE"
EOF
chmod +x "$WRAPPER_DIR/gravliths"
source "$(dirname "${BASH_SOURCE[0]}")/../../e2e/lib.sh" "$WRAPPER_DIR/gravliths" "$LAB_PROGRAM"

MORE_CLEANUP+=('[[ -n ${WINEPREFIX:-} && -d $WINEPREFIX ]] && "$WINE_BIN/wineserver" -k 2>/dev/null || true'
               'rm -rf "$WRAPPER_DIR"')
NOT_KEPT+=(prefix)

# Wine follows the X server's focus only when the window manager hands it
# over (WM_TAKE_FOCUS): a window that the server alone gives the focus has
# it there, while Wine holds no window in front and the game reads no key
# (an Esc held for it timed out so). So a Windows test asks the window
# manager to activate a window, and a window has the focus once the server
# has given it and Wine names it in front.
give_focus() { xdotool windowactivate "$1"; }
# Its line ends are Windows's.
wine_foreground() { "${WINE64[@]}" "$FOREGROUND" 2>/dev/null | tr -d '\r'; }
focused() {
  [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" && $(wine_foreground) == "$(xdotool getwindowname "$1" 2>/dev/null)" ]]
}
note_more() { echo "Wine: $(wine_foreground)" >>"$WORK/focus.txt"; }

# Makes a fresh Wine prefix and keeps its wineserver running until the test
# ends. After the X server: a prefix made without a display keeps a screen of
# 1024 x 768 for good.
make_prefix() {
  export WINEPREFIX=$WORK/prefix
  "${WINE64[@]}" wineboot -i >/dev/null 2>&1 || fail "wineboot could not make a prefix"
  "$WINE_BIN/wineserver" -w
  "$WINE_BIN/wineserver" -p
}

# Whether a window has this geometry: X Y W H.
geometry_is() {
  window_geometry "$1" && [[ "$WIN_X $WIN_Y $WIN_W $WIN_H" == "$2 $3 $4 $5" ]]
}

# Everything the game plays goes to the WAV file SOUND: an ALSA file PCM over
# the null device, found by Wine through the test's own home folder.
capture_sound() {
  SOUND=$WORK/sound.wav
  SOUND_HEADER=44
  mkdir -p "$WORK/home"
  cat >"$WORK/home/.asoundrc" <<EOF
pcm.!default { type file; slave.pcm "null"; file "$SOUND"; format "wav" }
EOF
  export HOME=$WORK/home
}
