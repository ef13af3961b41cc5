# Sourced by the end-to-end tests and the timing scripts: start_xvfb SIZE
# starts Xvfb on a free display of SIZE (WIDTHxHEIGHT), sets XVFB_PID and
# exports DISPLAY; false when the server did not come up within 5 s. WORK is
# the caller's scratch folder. The server keeps running when its last client
# leaves (-noreset): starting over then would refuse a game started a moment
# later.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$WORK/display" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [[ -s $WORK/display ]] && break
    sleep 0.05
  done
  [[ -s $WORK/display ]] || return 1
  export DISPLAY=:$(head -n1 "$WORK/display")
}
