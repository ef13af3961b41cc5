#!/usr/bin/env bash
# The one way the tests and the timing scripts start a private X server.
# Run as a command, xvfb.sh SIZE FD becomes Xvfb on a free display of SIZE
# (WIDTHxHEIGHT, 24 bits deep), which writes the display's number and a line
# end into the open descriptor FD once it takes clients (the browser tests'
# WebKit driver runs it so). Sourced, start_xvfb SIZE starts it in the
# background, sets XVFB_PID and exports DISPLAY; false when the server did
# not come up within 5 s. WORK is the caller's scratch folder. The server
# keeps running when its last client leaves (-noreset): starting over then
# would refuse a game started a moment later.
XVFB_SCRIPT=$(realpath "${BASH_SOURCE[0]}")

start_xvfb() {
  "$XVFB_SCRIPT" "$1" 3 3>"$WORK/display" &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [[ -s $WORK/display ]] && break
    sleep 0.05
  done
  [[ -s $WORK/display ]] || return 1
  export DISPLAY=:$(head -n1 "$WORK/display")
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  exec Xvfb -displayfd "${2:?usage: xvfb.sh WIDTHxHEIGHT FD}" -screen 0 "${1:?usage: xvfb.sh WIDTHxHEIGHT FD}x24" \
    -nolisten tcp -noreset >/dev/null 2>&1
fi
