# A private Xvfb for the timing scripts, gone with the script: sourced, then
# start_private_x SIZE brings it up and exports DISPLAY; WORK is a scratch
# folder removed at the end.
WORK=$(mktemp -d)
XVFB_PID=
trap '[[ -n $XVFB_PID ]] && kill $XVFB_PID 2>/dev/null; rm -rf "$WORK"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"

start_private_x() {
  start_xvfb "$1" || { echo "$(basename "$0"): Xvfb did not start" >&2; exit 1; }
}
