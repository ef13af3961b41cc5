#!/usr/bin/env bash
# Runs a Windows program under Wine: wine-run.sh PREFIX PROGRAM [ARGUMENTS...].
# The build and CTest use it to run the cross-built test executables, many
# at once.
set -euo pipefail
export WINEPREFIX=${WINEPREFIX:-${1:?usage: wine-run.sh PREFIX PROGRAM [ARGUMENTS...]}}
shift
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

# One run at a time makes the prefix, and brings up a server that outlives
# each run for a while. A new server starts Wine's own background processes
# with the first program it runs, and they last as long as the server: a
# first program of no importance starts them, with the output pointed
# elsewhere so that they hold none of the caller's pipes, before any real
# program runs (programs started while they come up are lost now and then).
# Starting a server fails harmlessly when one already runs for this prefix.
# What outlives the lock does not get its descriptor (9>&-).
mkdir -p "$(dirname "$WINEPREFIX")"
(
  flock 9
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    "${WINE64[@]}" wineboot -i >/dev/null 2>&1 9>&-
    "$WINE_BIN/wineserver" -w 9>&-
  fi
  if "$WINE_BIN/wineserver" -p30 >/dev/null 2>&1 9>&-; then
    "${WINE64[@]}" cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
  fi
) 9>"$WINEPREFIX.lock"
exec "${WINE64[@]}" "$@"
