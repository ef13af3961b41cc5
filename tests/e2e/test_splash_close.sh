#!/usr/bin/env bash
# Under a window manager: closing the splash (Alt+F4, the window manager's
# close request) dismisses it like a click and the game window follows; only
# a real request to end the program, a signal, ends it from the splash.
source "$(dirname "$0")/lib.sh"
start_x 1920x1080
openbox >/dev/null 2>&1 &
WM_PID=$!
trap 'kill $WM_PID 2>/dev/null || true; cleanup' EXIT
end=$((SECONDS + 10))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
  ((SECONDS < end)) || fail "the window manager did not start"
  sleep 0.05
done

# Waits until the window manager has given this window the focus.
wait_focus() {
  local end=$((SECONDS + 5))
  until [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; do
    ((SECONDS < end)) || fail "$CASE: the window never got the focus"
    sleep 0.02
  done
}

for CASE in alt+F4 wmctrl; do
  start_game_splash
  wait_focus "$SPLASH"
  case $CASE in
    alt+F4) xdotool key alt+F4 ;;
    wmctrl) wmctrl -i -c "$SPLASH" ;;
  esac
  wait_window_gone "$SPLASH" 2 || fail "$CASE: the splash stayed"
  MAIN=$(wait_window "$MAIN_NAME" 5) || fail "$CASE: the game window did not follow"
  kill -0 "$GAME_PID" 2>/dev/null || fail "$CASE: the game ended"
  end_game_with_esc "$MAIN" 10
  [[ $EXIT_STATUS == 0 ]] || fail "$CASE: Esc in the game gave exit status $EXIT_STATUS"
done

# SIGTERM (a game started in the background of a script ignores SIGINT).
start_game_splash
kill -s TERM "$GAME_PID"
wait_exit 3
[[ $EXIT_STATUS == 0 ]] || fail "SIGTERM on the splash: exit status $EXIT_STATUS"
echo "splash close: ok"
