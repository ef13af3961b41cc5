# Shared helpers of the end-to-end tests: a private X server, the game's
# windows, keys and screenshots. Sourced by each test_*.sh.
set -euo pipefail

GAME=${1:?usage: test_x.sh GAME LAB}
LAB=${2:?usage: test_x.sh GAME LAB}
WORK=$(mktemp -d)
XVFB_PID=
WM_PID=
GAME_PID=
PROBED=()
# What a test adds to the end of its run, after the game has been ended and
# before the X server goes: commands, each run by eval.
MORE_CLEANUP=()
# Entries of WORK a failed test does not keep (keep_failed).
NOT_KEPT=()

source "$(dirname "${BASH_SOURCE[0]}")/../toolkit/fail.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../toolkit/keep_failed.sh"

# Ends what the test started. A failed test first notes the screen, which
# window has the focus and what runs (the game, Wine's processes), and keeps
# its folder; its path is the last line printed.
cleanup() {
  local status=$? step
  if ((status != 0)); then
    note_screen
    keep_failed "$WORK" "${NOT_KEPT[@]}"
  fi
  [[ -n $GAME_PID ]] && kill "$GAME_PID" 2>/dev/null || true
  for step in "${MORE_CLEANUP[@]}"; do eval "$step"; done
  [[ -n $WM_PID ]] && kill "$WM_PID" 2>/dev/null || true
  [[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# The whole screen into WORK/screen.png and the window with the keyboard
# focus into WORK/focus.txt, when the X server runs; with what a test adds
# (note_more, which the Windows tests define).
note_more() { :; }
note_screen() {
  [[ -n $XVFB_PID ]] || return 0
  screenshot root "$WORK/screen.png" 2>/dev/null || echo "no screenshot of the screen" >&2
  local window
  window=$(xdotool getwindowfocus 2>/dev/null) || window=none
  echo "X server: $window $(xdotool getwindowname "$window" 2>/dev/null)" >"$WORK/focus.txt"
  note_more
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

# Starts the game, lets its splash go by its timer and waits for the main
# window, which gets the keyboard focus; sets MAIN. No key is sent to the
# splash: one that came as the timer ended it would reach the game window
# instead and start a game there. The splash's own ways of going are
# test_splash.sh's.
start_game_window() {
  start_game_splash
  MAIN=$(wait_window "$MAIN_NAME" 15) || fail "the game window did not appear"
  focus_window "$MAIN"
}

# The X server has given this window the keyboard focus.
focused() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }
# The window has the focus, or is there no longer.
focus_settled() { focused "$1" || window_unmapped "$1"; }

# Asks for the keyboard focus for a window: the X server's own call (the
# Windows tests ask the window manager instead, see lib_wine.sh).
give_focus() { xdotool windowfocus --sync "$1"; }
# Gives a window the keyboard focus and waits until it has it; false when
# the window goes first (a splash that its timer ends), and fails when it
# stays without the focus. SDL takes a focus change on about 200 ms after
# the server reports it, which is why keys the game polls are held until it
# has acted on them (hold_key_until).
take_focus() {
  give_focus "$1" 2>/dev/null || true
  poll 10 focus_settled "$1" ||
    fail "window $1 ($(xdotool getwindowname "$1" 2>/dev/null)) never got the keyboard focus; window" \
      "$(xdotool getwindowfocus 2>/dev/null) ($(xdotool getwindowfocus getwindowname 2>/dev/null)) has it"
  focused "$1"
}
# The same for a window that must stay: fails when it goes.
focus_window() { take_focus "$1" || fail "window $1 went away before it got the keyboard focus"; }

# Types KEY into WINDOW, which gets the focus first: press_key WINDOW KEY;
# false, typing nothing, when the window goes before it gets the focus.
# For keys a window takes as messages (the splash's), which wait in its queue
# until it reads them; keys the game polls are held with hold_key_until.
# The key goes through the server's test extension to the focused window
# (events sent straight to a window are not taken by every client alike).
press_key() {
  focused "$1" || take_focus "$1" || return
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
  focused "$window" || focus_window "$window"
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
  EXIT_STATUS=timeout
  if hold_key_until "$1" Escape "$2" game_ended; then game_status; fi
}

# A screenshot of WINDOW into FILE and at least COUNT lit pixels in its
# region WxH+X+Y: lit_in WINDOW FILE REGION COUNT.
lit_in() { screenshot "$1" "$2" && probe "$2" lit "$3" && ((PROBED[0] >= $4)); }

# The title screen is on WINDOW at its own size: the title's probe points
# are as the lab draws them. It comes after the intro, 1.4 s of game time,
# which a game slowed by a busy machine plays for many times as long (a
# frame counts 0.05 s at most): TITLE_WAIT is the bound, in seconds, of a
# wait for it.
TITLE_WAIT=30
TITLE_PROBES="figure title 0 1"
# Judges the answer to TITLE_PROBES: the title whole; WHAT begins the
# complaint: title_whole WHAT.
title_whole() { [[ ${PROBED[0]} == ok ]] || fail "$1: ${PROBED[0]}"; }
# A screenshot of WINDOW shows the title whole: title_shown WINDOW.
title_shown() { window_passes "$1" "$TITLE_PROBES" title_whole title; }
# Waits until the title shows whole in WINDOW: a Gravlith drifting over the
# title hides a point for a moment, so one screenshot at least has to show it
# whole, and the last one taken says what is missing when none does:
# expect_title WINDOW WHAT.
expect_title() { expect_window "$TITLE_WAIT" "$1" "$TITLE_PROBES" title_whole "$2"; }

# The splash's title line: light cyan text in its box at 20,489 of 920 x 36,
# 20..940 x 489..525 of the 960 x 540 splash.
SPLASH_TITLE_LINE="colour 90,245,255 920x36+20+489"

# The region of lives icon I (from 0) at the top left, 24 px apart from X 43,
# drawn in play only: icon_at I.
icon_at() { echo "18x26+$((43 + 24 * $1))+63"; }

# The sound file FILE has grown beyond BYTES bytes.
sound_beyond() { (($(stat -c %s "$1" 2>/dev/null || echo 0) > $2)); }

# --- The game's sound, as a sink writes it into the file SOUND ---
# Signed 16-bit mono samples at 22050 Hz after SOUND_HEADER bytes: SDL's
# disk driver on Linux (capture_sound_to_disk), a WAV file through Wine's
# ALSA driver on Windows (capture_sound in tests/win32/e2e/lib_wine.sh).
SOUND=
SOUND_HEADER=0
# Everything SDL plays goes to the raw file SOUND through its disk driver.
capture_sound_to_disk() {
  SOUND=$WORK/audio.raw
  export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$SOUND
}
# The samples written so far.
sample_count() { echo $((($(stat -c %s "$SOUND" 2>/dev/null || echo "$SOUND_HEADER") - SOUND_HEADER) / 2)); }
# The samples from index FROM on, one per line: samples_from FROM.
samples_from() { od -An -v -t d2 -w2 -j $((SOUND_HEADER + 2 * $1)) "$SOUND" | tr -d ' '; }
# How many of the samples from FROM up to (not with) TO are not zero: loud_between FROM TO.
loud_between() { samples_from "$1" | awk -v count=$(($2 - $1)) 'NR <= count && $1 != 0 { n++ } END { print n + 0 }'; }

# Spans of sound are measured by the clock, never by a count of samples: the
# sinks do not take samples in real time. SDL's disk driver paces itself by
# the clock, but Wine's ALSA file PCM over the null device takes them as
# fast as the game's buffers come back (2 to 3 times real time here), and a
# busy machine slows either. Whatever the pace, the samples written between
# two instants of the clock hold what the game played between them, so a
# span is the samples written while SPAN_SECONDS pass; the game's heartbeat
# beats more than once in them. A sound that must come is waited for (a
# sample that is not zero written within a bound), never looked for in a
# span.
SPAN_SECONDS=2
# The buffers already on their way when the game changes its sound: its own
# four of 512 samples, as many again for the system's, and the frame that
# acts on the key. They lead a span that begins at a change.
QUEUED=4096

# The clock has passed the instant UNTIL (ns) and more than FROM samples have
# been written: span_ended UNTIL FROM.
span_ended() { (($(date +%s%N) >= $1 && $(sample_count) > $2)); }
# Sets SPAN_END to the sample count once SPAN_SECONDS have passed from now
# and the sink has written beyond sample FROM: span_end FROM.
span_end() {
  local until=$(($(date +%s%N) + SPAN_SECONDS * 1000000000))
  poll $((SPAN_SECONDS + 20)) span_ended "$until" "$1" || fail "the sound stopped at $(sample_count) samples"
  SPAN_END=$(sample_count)
}
# A sample that is not zero has been written from index FROM on.
sound_from() { (($(loud_between "$1" "$(sample_count)") > 0)); }
# The game's sound comes within 10 s from now.
sounding() { poll 10 sound_from "$(sample_count)"; }
# The sound is silent from a change at sample CHANGED (its queued buffers left
# out) until SPAN_SECONDS from now; WHAT ends the complaint: silent_from CHANGED WHAT.
silent_from() {
  local from=$(($1 + QUEUED)) loud
  span_end "$from"
  loud=$(loud_between "$from" "$SPAN_END")
  ((loud == 0)) || fail "$loud of samples $from to $SPAN_END sounded $2"
}

# Waits for the game to end within the given seconds; sets EXIT_STATUS to its
# exit status, or to "timeout".
wait_exit() {
  EXIT_STATUS=timeout
  if poll "$1" game_ended; then game_status; fi
}
# Sets EXIT_STATUS to the ended game's exit status.
game_status() {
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

# Samples on standard input, one per line, hold the ship laser's square wave
# at full level: its first half period (9 samples at 1150 Hz) at one level,
# a fall of 15680 less its decay of 0.12 % a sample, the next half period (9
# or 10 samples) at the other level and a rise of as much. What sounds with
# it in play is mostly the heartbeat, which beats nearly all the time with 4
# Gravliths on the field and moves by less than 400 a sample; a beat may
# begin on the laser's first sample (both start with the same block), so the
# laser is told by its steps within the wave, not by its first one.
laser_in() {
  awk '
    NR > 1 {
      d = $1 - p
      if (d >= -400 && d <= 400) level++
      else {
        if (fell && (NR - fell == 9 || NR - fell == 10) && d >= 14000 && d <= 16000) found = 1
        fell = (level >= 8 && d >= -16000 && d <= -14000) ? NR : 0
        level = 0
      }
    }
    { p = $1 }
    END { exit !found }
  '
}
# The window has this size: resized_to WINDOW WxH.
resized_to() { window_geometry "$1" && [[ "${WIN_W}x$WIN_H" == "$2" ]]; }

# The window's map state is this one (IsViewable, IsUnMapped): mapped_as WINDOW STATE.
mapped_as() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: $2"; }

# A window manager has taken over the screen.
window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

# Screenshot of a window into a PNG file; false after 10 s, as ImageMagick
# can wait for good on a window that went away while it was read.
screenshot() {
  timeout 10 import -window "$1" "$2"
}

# Answers probes of one PNG in one process and sets PROBED to the answers, in
# the order asked (tests/toolkit/picture.py lists the probes, and
# tests/toolkit/probe_points.txt the points of the figures); false, with the
# reason on stderr and in $WORK/probe.err, when the picture or a probe is
# bad: probe PNG PROBE...
PICTURE_PROBE=$(dirname "${BASH_SOURCE[0]}")/../toolkit/picture.py
probe() {
  local answers
  PROBED=()
  answers=$(/usr/bin/python3 "$PICTURE_PROBE" "$@" 2>"$WORK/probe.err") || { cat "$WORK/probe.err" >&2; return 1; }
  mapfile -t PROBED <<<"$answers"
}

# Checks a figure of the probe points in a picture: check_figure PNG FIGURE
# LEFT SCALE WHAT (the figure probe of tests/toolkit/picture.py).
check_figure() {
  probe "$1" figure "$2" "$3" "$4" || fail "$5: $1 could not be probed"
  [[ ${PROBED[0]} == ok ]] || fail "$5: ${PROBED[0]}"
}

# The probes of a letterboxed picture in a window WIDTH x HEIGHT: the
# figure FIGURE where the picture scaled by SCALE between bars LEFT wide puts
# it, and the two bars: letterbox_probes FIGURE LEFT SCALE WIDTH HEIGHT.
letterbox_probes() { echo "figure $1 $2 $3 lit $2x$5+0+0 lit $2x$5+$(($4 - $2))+0"; }
# Judges the answers to letterbox_probes: the figure whole and both bars
# black; WHAT begins each complaint: letterboxed WHAT.
letterboxed() {
  [[ ${PROBED[0]} == ok ]] || fail "$1: ${PROBED[0]}"
  [[ ${PROBED[1]} == 0 ]] || fail "$1: the left bar is not black"
  [[ ${PROBED[2]} == 0 ]] || fail "$1: the right bar is not black"
}
# The title in full screen on the 1920 x 1080 screen: the picture at
# 1080 / 768 = 1.40625, 1440 x 1080 between bars of 240, for letterboxed.
FULL_SCREEN_TITLE_PROBES=$(letterbox_probes title 240 1.40625 1920 1080)

# Polls until a screenshot of WINDOW answers the probes the way JUDGE
# accepts, a command that fails (through fail) saying what is wrong with the
# answers in PROBED; when none has within SECONDS, the last answers are
# judged once more to say what is wrong: expect_window SECONDS WINDOW
# "PROBE..." JUDGE [ARGUMENT...]. The probes' words are split at spaces.
expect_window() {
  local seconds=$1 window=$2 probes=$3
  shift 3
  poll "$seconds" window_passes "$window" "$probes" "$@" && return
  ((${#PROBED[@]})) || fail "the last screenshot of window $window could not be probed: $(cat "$WORK/probe.err")"
  "$@"
}
# One screenshot of WINDOW probed and judged, as expect_window does.
window_passes() {
  local window=$1 probes=$2
  shift 2
  PROBED=()
  screenshot "$window" "$WORK/shot.png" 2>"$WORK/probe.err" && probe "$WORK/shot.png" $probes && ("$@") 2>/dev/null
}
