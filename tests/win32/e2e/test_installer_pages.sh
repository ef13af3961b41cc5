#!/usr/bin/env bash
# The installer run as a player runs it, under Wine on Xvfb with a window
# manager, by Enter alone, which takes each page's default button: the
# licence's "I Agree", the folder's "Install", and on the last page, whose
# "Start Gravliths" is ticked, "Finish", which starts the game installed:
# through the desktop's shell, so that the game does not run with the
# installer's administrator rights. Wine's process trace shows who started
# whom.
# Usage: test_installer_pages.sh EXE LAB INSTALLER
source "$(dirname "$0")/lib_wine.sh"
INSTALLER=$(realpath "${3:?usage: test_installer_pages.sh EXE LAB INSTALLER}")
SETUP_NAME="Gravliths ${VERSION//./\\.} Setup ?"

start_x 1024x768
start_window_manager
make_prefix

WINEDEBUG=+process "${WINE64[@]}" "$INSTALLER" >"$WORK/installer.out" 2>&1 &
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

# The process starts of the trace, "THREAD:...CreateProcessInternalW ...",
# with the command lines' escapes undone.
starts=$(grep -F ':trace:process:CreateProcessInternalW ' "$WORK/installer.out" | sed -e 's/\\"/"/g' -e 's/\\\\/\\/g')
shell_start=$(grep -m 1 -F 'cmdline L""C:\windows\explorer.exe" "C:\Program Files\Gravliths\gravliths.exe""' <<<"$starts") ||
  fail "the last page did not start the game through the shell: $(grep -F gravliths.exe <<<"$starts")"
installer_thread=${shell_start%%:*}
# The shell's first thread, which the installer's next "started process" names.
shell_thread=$(line=$shell_start started="$installer_thread:trace:process:CreateProcessInternalW started process" awk \
  'seen && index($0, ENVIRON["started"]) == 1 { print $NF; exit } $0 == ENVIRON["line"] { seen = 1 }' <<<"$starts")
game_start=$(grep -m 1 -F 'cmdline L""C:\Program Files\Gravliths\gravliths.exe""' <<<"$starts") ||
  fail "no process start of the game in the trace"
[[ -n $shell_thread && ${game_start%%:*} == "$shell_thread" ]] ||
  fail "the game was not started by the shell (thread $shell_thread): $game_start"
echo "installer pages: ok"
