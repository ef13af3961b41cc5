# Shared helpers of the Windows program's end-to-end tests: the helpers of
# tests/e2e/lib.sh, with the game run under Wine in a prefix of the test's
# own. Sourced by each test_*.sh with the arguments EXE LAB.
EXE=$(realpath "${1:?usage: test_x.sh GRAVLITHS.EXE LAB}")
LAB_PROGRAM=${2:?usage: test_x.sh GRAVLITHS.EXE LAB}
WINE_BIN=${WINE_BIN:-/usr/lib/wine}
WRAPPER_DIR=$(mktemp -d)
cat >"$WRAPPER_DIR/gravliths" <<EOF
#!/bin/sh
exec "$WINE_BIN/wine64" "$EXE"
EOF
chmod +x "$WRAPPER_DIR/gravliths"
source "$(dirname "${BASH_SOURCE[0]}")/../../e2e/lib.sh" "$WRAPPER_DIR/gravliths" "$LAB_PROGRAM"

export WINEDEBUG=-all
WINE_OVERRIDES="mscoree=;mshtml="  # no .NET or browser engine to install
export WINEDLLOVERRIDES=$WINE_OVERRIDES

stop_wine() {
  [[ -n ${WINEPREFIX:-} && -d $WINEPREFIX ]] && "$WINE_BIN/wineserver" -k 2>/dev/null || true
  cleanup
  rm -rf "$WRAPPER_DIR"
}
trap stop_wine EXIT

# Makes a fresh Wine prefix and keeps its wineserver running until the test
# ends. After the X server: a prefix made without a display keeps a screen of
# 1024 x 768 for good.
make_prefix() {
  export WINEPREFIX=$WORK/prefix
  "$WINE_BIN/wine64" wineboot -i >/dev/null 2>&1 || fail "wineboot could not make a prefix"
  "$WINE_BIN/wineserver" -w
  "$WINE_BIN/wineserver" -p
}

# Whether pixel x,y of a window shows this colour "R,G,B".
window_pixel_is() {
  screenshot "$1" "$WORK/probe.png" && [[ $(pixel "$WORK/probe.png" "$2" "$3") == "$4" ]]
}

# Whether a window has this geometry: X Y W H.
geometry_is() {
  window_geometry "$1" && [[ "$WIN_X $WIN_Y $WIN_W $WIN_H" == "$2 $3 $4 $5" ]]
}
