# The Wine settings of the Windows build's tests, sourced by the runner of
# its test programs (scripts/wine-run.sh) and by its end-to-end tests. A
# setting already in the environment is kept, for looking into a failure.
#   WINE_BIN               the folder of Wine's programs
#   WINE64                 the command that starts Wine's loader
#   WINE_OVERRIDES         no .NET or browser engine: nothing here needs
#                          them, and Wine would offer to download them
#   WINE_SILENT_OVERRIDES  those, and no sound driver either
WINE_BIN=${WINE_BIN:-/usr/lib/wine}
# Debian's loader has no preloader to hold the low addresses free, so with
# addresses randomised its heap now and then lands on the page Wine must
# map at a fixed place, and the process ends before the program starts
# ("failed to map the shared user data"). Without randomisation the heap
# always starts just after the loader.
WINE64=(setarch "$(uname -m)" --addr-no-randomize "$WINE_BIN/wine64")
WINE_OVERRIDES="mscoree=;mshtml="
WINE_SILENT_OVERRIDES="$WINE_OVERRIDES;winealsa.drv,winepulse.drv=d"
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-$WINE_OVERRIDES}
