# Shared helpers of the end-to-end tests: a private X server, the game's
# windows, keys and screenshots. Sourced by each test_*.sh.
set -euo pipefail

GAME=${1:?usage: test_x.sh GAME LAB}
LAB=${2:?usage: test_x.sh GAME LAB}
WORK=$(mktemp -d)
XVFB_PID=
WM_PID=
GAME_PID=

cleanup() {
  [[ -n $GAME_PID ]] && kill "$GAME_PID" 2>/dev/null || true
  [[ -n $WM_PID ]] && kill "$WM_PID" 2>/dev/null || true
  [[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

# Starts Xvfb on a free display of the given size and exports DISPLAY.
start_x() {
  start_xvfb "${1:-1920x1080}" || fail "Xvfb did not start"
}

# Starts the window manager (openbox) on the private X server and waits
# until it has taken charge of the screen.
start_window_manager() {
  openbox >/dev/null 2>&1 &
  WM_PID=$!
  poll 10 window_manager_running || fail "the window manager did not start"
}

# Whether a window with exactly this name is mapped; sets FOUND to its id.
window_named() {
  FOUND=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
  [[ -n $FOUND ]]
}
# Waits until a window with exactly this name is mapped; prints its id.
wait_window() { poll "${2:-10}" window_named "$1" && echo "$FOUND"; }

# What the game's environment gets besides: under AddressSanitizer (the
# sanitizer build's tests hand over its leak suppressions in LSAN_OPTIONS)
# the software GL driver is loaded from the start, so that it is still there
# for the leak check at exit and its own leaks are recognised by name.
GAME_ENV=()
if [[ ${LSAN_OPTIONS:-} == *suppressions=* ]]; then
  GAME_ENV=("LD_PRELOAD=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n1 || true)"
            "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
fi

# Starts the game with its environment; its stdout and stderr go to files.
start_game() {
  env "${GAME_ENV[@]}" "$GAME" >"$WORK/game.out" 2>"$WORK/game.err" &
  GAME_PID=$!
}

SPLASH_NAME="Gravliths"
# The game window's caption carries the version of the build under test,
# which CTest hands over; the name is a pattern, so its dots are escaped.
VERSION=${GRAVLITHS_VERSION:?the e2e tests need GRAVLITHS_VERSION, the version of the game under test}
MAIN_NAME="Gravliths \\(v${VERSION//./\\.}\\)"

# Starts the game and waits for its splash screen; sets SPLASH.
start_game_splash() {
  start_game
  SPLASH=$(wait_window "$SPLASH_NAME" 10) || fail "the splash did not appear; the game said: $(cat "$WORK/game.err")"
}

# Whether a window is no longer mapped (or gone).
window_unmapped() { ! xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable"; }
# Waits until a window is no longer mapped; false after the timeout.
wait_window_gone() { poll "${2:-10}" window_unmapped "$1"; }

# Starts the game, dismisses the splash with Space and waits for the main
# window; sets MAIN.
start_game_window() {
  start_game_splash
  xdotool key --window "$SPLASH" space 2>/dev/null || true  # too late: the timer ends it
  MAIN=$(wait_window "$MAIN_NAME" 15) || fail "the game window did not appear"
  focus_window "$MAIN"
}

# Gives a window the keyboard focus. SDL takes a focus change on about 200 ms
# after the server reports it, so keys sent sooner would meet an unfocused game.
focus_window() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  sleep 0.3
}

# Types KEY into WINDOW, which gets the focus first: press_key WINDOW KEY.
# For keys a window takes as messages (the splash's), which wait in its queue
# until it reads them; keys the game polls are held with hold_key_until.
# The key goes through the server's test extension to the focused window
# (events sent straight to a window are not taken by every client alike).
press_key() {
  [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]] || focus_window "$1"
  xdotool key "$2"
}

# Polls a condition: runs COMMAND (with its arguments, its complaints
# unprinted) until it succeeds; false when it has not within SECONDS, a bound
# for a slow or busy machine, never a time to wait: poll SECONDS COMMAND...
poll() {
  local end=$(($(date +%s%N) + $1 * 1000000000))
  shift
  until "$@" 2>/dev/null; do
    (($(date +%s%N) < end)) || return 1
    sleep 0.02
  done
}

# Holds KEY down on WINDOW until a condition holds, then lets it go: the key
# is down as long as it takes the game to take the focus and to act on it.
# hold_key_until WINDOW KEY SECONDS COMMAND...; false when the condition
# never held.
hold_key_until() {
  local window=$1 key=$2 seconds=$3 held=0
  shift 3
  [[ $(xdotool getwindowfocus 2>/dev/null) == "$window" ]] || xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool keydown "$key"
  poll "$seconds" "$@" || held=$?
  xdotool keyup "$key"
  return $held
}

# The game has ended (or has not begun): GAME_PID names no running process.
game_ended() { ! kill -0 "$GAME_PID" 2>/dev/null; }

# Esc held until the game has ended; sets EXIT_STATUS to its exit status, or
# to "timeout" when it went on for SECONDS.
end_game_with_esc() {
  local window=$1 seconds=$2
  if hold_key_until "$window" Escape "$seconds" game_ended; then
    EXIT_STATUS=0
    wait "$GAME_PID" || EXIT_STATUS=$?
    GAME_PID=
  else
    EXIT_STATUS=timeout
  fi
}

# A screenshot of WINDOW into FILE and at least COUNT lit pixels in its
# region WxH+X+Y: lit_in WINDOW FILE REGION COUNT.
lit_in() { screenshot "$1" "$2" && (($(lit_pixels "$2" "$3") >= $4)); }

# The title screen is on WINDOW at its own size: the title's strokes are lit.
title_shown() { screenshot "$1" "$WORK/title-poll.png" && (check_title "$WORK/title-poll.png" 0 1 title) 2>/dev/null; }

# The sound file FILE has grown beyond BYTES bytes.
sound_beyond() { (($(stat -c %s "$1" 2>/dev/null || echo 0) > $2)); }

# Waits for the game to end within the given seconds; sets EXIT_STATUS to its
# exit status, or to "timeout".
wait_exit() {
  local timeout=$1
  local end=$(($(date +%s%N) + timeout * 1000000000))
  EXIT_STATUS=timeout
  while kill -0 "$GAME_PID" 2>/dev/null; do
    (($(date +%s%N) < end)) || return 0
    sleep 0.02
  done
  EXIT_STATUS=0
  wait "$GAME_PID" || EXIT_STATUS=$?
  GAME_PID=
}

# Geometry of a window: sets WIN_X, WIN_Y, WIN_W, WIN_H.
window_geometry() {
  local info
  info=$(xwininfo -id "$1")
  WIN_X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  WIN_Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  WIN_W=$(awk '/Width:/ {print $NF}' <<<"$info")
  WIN_H=$(awk '/Height:/ {print $NF}' <<<"$info")
}

# The window has this size: resized_to WINDOW WxH.
resized_to() { window_geometry "$1" && [[ "${WIN_W}x$WIN_H" == "$2" ]]; }

# The window's map state is this one (IsViewable, IsUnMapped): mapped_as WINDOW STATE.
mapped_as() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: $2"; }

# A window manager has taken over the screen.
window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

# Screenshot of a window into a PNG file.
screenshot() {
  import -window "$1" "$2"
}

# The colour of one pixel of a PNG as "R,G,B".
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# The number of pure white pixels in a region WxH+X+Y of a PNG.
white_pixels() {
  convert "$1" -crop "$2" +repage -fill black +opaque white -threshold 0 -format "%[fx:int(mean*w*h)]" info:
}

# The number of non-black pixels in a region WxH+X+Y of a PNG.
lit_pixels() {
  convert "$1" -crop "$2" +repage -threshold 0 -format "%[fx:int(mean*w*h)]" info:
}

# The bounding box WxH+X+Y of the pixels of a PNG within a few percent of a
# colour given as "rgb(R,G,B)", and their number, as "BOX COUNT".
colour_box() {
  convert "$1" -fuzz 3% -fill white -opaque "$2" -fill black +opaque white -format "%@ %[fx:int(mean*w*h)]\n" info:
}

# The title screen's "GRAVLITHS", in white at X 317, Y 220 in cells 30 wide
# and 60 high, 43.5 pixels apart.
# Points on the bright strokes of the title (centres of segments, where the
# one-pixel fringe either side cannot reach) and points in the gaps between
# the cells, as x,y in the 1024 x 768 picture.
LIT=(
  332,220  # G top
  317,235  # G upper left
  375,220  # R top
  419,250  # A middle
  506,280  # L bottom
  550,250  # I centre stroke
  593,220  # T top
  637,250  # H middle
  680,280  # S bottom
)
DARK=(
  347,235  # G has no upper right stroke
  353,235  # gap between G and R
  440,260  # gap between A and V
  419,200  # above the title
)

# Checks the title in a picture whose playfield pixel (x, y) lies at
# (left + floor(x * scale), floor(y * scale)); at scale 1 exactly, otherwise
# within the 3 x 3 pixels round it.
check_title() {
  local png=$1 left=$2 scale=$3 what=$4 point x y
  for point in "${LIT[@]}" "${DARK[@]}"; do
    x=$((left + $(awk -v v="${point%,*}" -v s="$scale" 'BEGIN {print int(v * s)}')))
    y=$(awk -v v="${point#*,}" -v s="$scale" 'BEGIN {print int(v * s)}')
    if [[ " ${LIT[*]} " == *" $point "* ]]; then
      if [[ $scale == 1 ]]; then
        [[ $(pixel "$png" "$x" "$y") == 255,255,255 ]] || fail "$what: $point is $(pixel "$png" "$x" "$y"), not white"
      else
        (($(white_pixels "$png" "3x3+$((x - 1))+$((y - 1))") > 0)) || fail "$what: no white near $point at $x,$y"
      fi
    else
      [[ $(lit_pixels "$png" "1x1+$x+$y") == 0 ]] || fail "$what: $point at $x,$y is lit"
    fi
  done
}
