#!/usr/bin/env bash
# The Windows program's resources: the icon in seven sizes, the splash
# picture as raw data, the version and the per-monitor DPI aware manifest.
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

VERSION=${GRAVLITHS_VERSION:?the test needs GRAVLITHS_VERSION, the version of the program under test}

# --- The program's resources ---
x86_64-w64-mingw32-windres -i "$EXE" -O rc -o "$WORK/resources.rc" || fail "cannot read the program's resources"
[[ $(grep -c '^[0-9]* 3 /\* RT_ICON \*/' "$WORK/resources.rc") == 7 ]] || fail "the icon does not come in seven sizes"
grep -q '^"MAINICON" 14 /\* RT_GROUP_ICON \*/' "$WORK/resources.rc" || fail "no icon MAINICON"
grep -q '^"SPLASH_IMG" RCDATA' "$WORK/resources.rc" || fail "no raw-data resource SPLASH_IMG"
grep -q "VALUE \"FileVersion\", \"$VERSION\"" "$WORK/resources.rc" || fail "the version information is not $VERSION"
grep -q 'PerMonitorV2' "$WORK/resources.rc" || fail "the manifest does not declare per-monitor DPI awareness"
grep -qF "name=\"\"Gravliths\"\" version=\"\"$VERSION.0\"\"" "$WORK/resources.rc" ||
  fail "the manifest does not name the program's assembly with version $VERSION.0"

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
