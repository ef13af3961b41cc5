#!/usr/bin/env bash
# The installer run as a player runs it, under Wine on Xvfb with a window
# manager, by Enter alone, which takes each page's default button: the
# licence's "I Agree", the folder's "Install", and on the last page, whose
# "Start Gravliths" is ticked, "Finish", which starts the game installed.
# Usage: test_installer_pages.sh EXE LAB INSTALLER
source "$(dirname "$0")/lib_wine.sh"
INSTALLER=$(realpath "${3:?usage: test_installer_pages.sh EXE LAB INSTALLER}")
SETUP_NAME="Gravliths ${VERSION//./\\.} Setup ?"

start_x 1024x768
start_window_manager
make_prefix

"${WINE64[@]}" "$INSTALLER" >"$WORK/installer.out" 2>&1 &
wait_window "$SETUP_NAME" 30 >/dev/null || fail "the installer's window did not appear"
# Enter on the installer while it is there (on the page that installs it
# does nothing), until the game it starts shows its splash.
enter_until_game() {
  if window_named "$SETUP_NAME"; then press_key "$FOUND" Return; fi
  window_named "$SPLASH_NAME" || window_named "$MAIN_NAME"
}
poll 90 enter_until_game || fail "the game did not start from the installer's last page"
installed=$WINEPREFIX/drive_c/Program\ Files/Gravliths
cmp -s "$installed/gravliths.exe" "$EXE" || fail "gravliths.exe is not in Program Files"
echo "installer pages: ok"
