#!/usr/bin/env bash
# Under a window manager: closing the splash (Alt+F4, the window manager's
# close request, even twice) dismisses it like a click and the game window
# follows; only a real request to end the program, a signal, ends it from the
# splash.
source "$(dirname "$0")/lib.sh"
start_x 1920x1080
start_window_manager

for CASE in alt+F4 wmctrl twice; do
  start_game_splash
  poll 5 focused "$SPLASH" || fail "$CASE: the splash never got the focus"
  case $CASE in
    alt+F4) xdotool key alt+F4 ;;
    wmctrl) wmctrl -i -c "$SPLASH" ;;
    # Two close requests back to back: the second is the splash's too, and
    # does not close the game window that follows it.
    twice) wmctrl -i -c "$SPLASH" && wmctrl -i -c "$SPLASH" ;;
  esac
  wait_window_gone "$SPLASH" 5 || fail "$CASE: the splash stayed"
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
