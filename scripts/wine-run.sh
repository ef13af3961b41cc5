#!/usr/bin/env bash
# Runs a Windows program under Wine: wine-run.sh PREFIX PROGRAM [ARGUMENTS...].
# The build and CTest use it to run the cross-built test executables. The
# prefix is made on first use, once even when several runs start together;
# a wineserver that outlives each run for a while keeps later runs quick and
# reliable (a test script may start a persistent one of its own first).
set -euo pipefail
export WINEPREFIX=${WINEPREFIX:-${1:?usage: wine-run.sh PREFIX PROGRAM [ARGUMENTS...]}}
shift
export WINEDEBUG=${WINEDEBUG:--all}
# No .NET or browser engine: nothing here needs them, and Wine would offer
# to download them.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree=;mshtml=}
wine_bin=${WINE_BIN:-/usr/lib/wine}

if [[ ! -f $WINEPREFIX/system.reg ]]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [[ ! -f $WINEPREFIX/system.reg ]]; then
      "$wine_bin/wine64" wineboot -i >/dev/null 2>&1
      "$wine_bin/wineserver" -w
    fi
  ) 9>"$WINEPREFIX.lock"
fi
# A new server starts Wine's own background processes with the first program
# it runs, and they last as long as the server: a first program of no
# importance starts them with the output pointed elsewhere, so that they do
# not hold the caller's pipes open. Starting a server fails harmlessly when
# one already runs for this prefix.
if "$wine_bin/wineserver" -p30 >/dev/null 2>&1; then
  "$wine_bin/wine64" cmd /c exit </dev/null >/dev/null 2>&1 || true
fi
exec "$wine_bin/wine64" "$@"
