#!/usr/bin/env bash
# Without a display the game says so in one line and exits with status 1,
# whether no display is named or the named one cannot be reached.
source "$(dirname "$0")/lib.sh"

check_no_display() {
  local what=$1
  shift
  local status=0
  env "$@" "${GAME_ENV[@]}" "$GAME" >"$WORK/out" 2>"$WORK/err" || status=$?
  [[ $status == 1 ]] || fail "$what: exit status $status"
  [[ $(wc -l <"$WORK/err") == 1 ]] || fail "$what: stderr is not one line: $(cat "$WORK/err")"
  ! LC_ALL=C grep -q '[^ -~]' "$WORK/err" || fail "$what: stderr is not plain text: $(od -c "$WORK/err")"
  grep -q "no display" "$WORK/err" || fail "$what: stderr does not say so: $(cat "$WORK/err")"
  [[ ! -s $WORK/out ]] || fail "$what: wrote to stdout"
}

check_no_display "nothing named" -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER
check_no_display "unreachable X display" -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:987
check_no_display "Wayland display without a runtime folder" -u DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR \
  WAYLAND_DISPLAY=nowhere-0
mkdir -p "$WORK/runtime" && chmod 700 "$WORK/runtime"
check_no_display "unreachable Wayland display" -u DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$WORK/runtime" \
  WAYLAND_DISPLAY=nowhere-0
# The library's message names the driver asked for, which is escaped.
check_no_display "a video driver of no such name" -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=$'\xc2\x9b2J\nforged'
echo "no display: ok"
