# A private Xvfb for the timing scripts, gone with the script: sourced, then
# start_private_x SIZE brings it up and exports DISPLAY; WORK is a scratch
# folder removed at the end.
WORK=$(mktemp -d)
XVFB_PID=
trap '[[ -n $XVFB_PID ]] && kill $XVFB_PID 2>/dev/null; rm -rf "$WORK"' EXIT

start_private_x() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$WORK/display" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [[ -s $WORK/display ]] && break
    sleep 0.05
  done
  [[ -s $WORK/display ]] || { echo "$(basename "$0"): Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(head -n1 "$WORK/display")
}
