#!/usr/bin/env bash
# The Windows packages: the zip holds the program and a read-me with the
# keys; the installer, run silently under Wine, puts the program into
# Program Files with a Start-menu shortcut and registers its uninstaller,
# which, run silently, takes all of it away again.
# Usage: test_packages.sh ZIP INSTALLER EXE
set -euo pipefail
ZIP=$(realpath "${1:?usage: test_packages.sh ZIP INSTALLER EXE}")
INSTALLER=$(realpath "${2:?usage: test_packages.sh ZIP INSTALLER EXE}")
EXE=$(realpath "${3:?usage: test_packages.sh ZIP INSTALLER EXE}")
WINE_BIN=${WINE_BIN:-/usr/lib/wine}
WORK=$(mktemp -d)
export WINEPREFIX=$WORK/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=;winealsa.drv,winepulse.drv=d"
cleanup() {
  [[ -d $WINEPREFIX ]] && "$WINE_BIN/wineserver" -k 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# --- The zip ---
folder=$(basename "$ZIP" .zip)
unzip -q "$ZIP" -d "$WORK/zip" || fail "cannot unpack $ZIP"
[[ $(cd "$WORK/zip" && find . -type f | sort | tr '\n' ' ') == "./$folder/README.txt ./$folder/gravliths.exe " ]] ||
  fail "the zip holds: $(cd "$WORK/zip" && find . -type f | tr '\n' ' ')"
cmp -s "$WORK/zip/$folder/gravliths.exe" "$EXE" || fail "the zip's gravliths.exe is not the one built"
for key in "Left arrow or A" "Space or Ctrl" "Shift, Down arrow or H" "F11 or Alt+Enter" "Esc"; do
  grep -q "$key" "$WORK/zip/$folder/README.txt" || fail "the read-me does not name the key \"$key\""
done

# --- The installer ---
# Each step waits for the prefix's last process: an uninstaller goes on
# running from a copy of itself after the first has returned.
run_wine() {
  "$WINE_BIN/wine64" "$@" || return
  "$WINE_BIN/wineserver" -w
}
run_wine wineboot -i >/dev/null 2>&1 || fail "wineboot could not make a prefix"
installed=$WINEPREFIX/drive_c/Program\ Files/Gravliths
shortcut=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Gravliths/Gravliths.lnk
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Gravliths'

run_wine "$INSTALLER" /S || fail "the silent install failed with status $?"
cmp -s "$installed/gravliths.exe" "$EXE" || fail "gravliths.exe is not in Program Files"
[[ -f $installed/README.txt && -f $installed/Uninstall.exe ]] || fail "the read-me or the uninstaller is missing"
[[ -f $shortcut ]] || fail "no Start-menu shortcut"
uninstall=$("$WINE_BIN/wine64" reg query "$key" /v QuietUninstallString 2>/dev/null | tr -d '\r') ||
  fail "the uninstaller is not registered"
[[ $uninstall == *'"C:\Program Files\Gravliths\Uninstall.exe" /S'* ]] || fail "registered uninstaller: $uninstall"

run_wine "C:\\Program Files\\Gravliths\\Uninstall.exe" /S || fail "the silent uninstall failed with status $?"
[[ ! -e $installed ]] || fail "left behind in Program Files: $(ls "$installed")"
[[ ! -e $shortcut ]] || fail "the Start-menu shortcut is left behind"
if "$WINE_BIN/wine64" reg query "$key" >/dev/null 2>&1; then fail "the uninstaller is still registered"; fi
echo "windows packages: ok"
