#!/usr/bin/env bash
# The Windows program's resources: the icon in seven sizes, the splash
# picture as raw data, the version and the per-monitor DPI aware manifest.
# The Windows packages: the zip holds the program, a read-me with the keys
# and controllers and the licence, with Windows line ends; the installer, run
# silently under Wine, puts them into Program Files with a Start-menu shortcut,
# registers its uninstaller and its size, and the program installed answers
# --version and --help; the uninstaller, run silently, takes all of it away
# again.
# Usage: test_packages.sh ZIP INSTALLER EXE
set -euo pipefail
ZIP=$(realpath "${1:?usage: test_packages.sh ZIP INSTALLER EXE}")
INSTALLER=$(realpath "${2:?usage: test_packages.sh ZIP INSTALLER EXE}")
EXE=$(realpath "${3:?usage: test_packages.sh ZIP INSTALLER EXE}")
WORK=$(mktemp -d)
source "$(dirname "$0")/../../../scripts/wine-env.sh"
export WINEPREFIX=$WORK/prefix WINEDLLOVERRIDES=$WINE_SILENT_OVERRIDES
source "$(dirname "$0")/../../toolkit/fail.sh"
source "$(dirname "$0")/../../toolkit/keep_failed.sh"
# A failed run keeps its folder but for the prefix, with what still ran.
cleanup() {
  local status=$?
  ((status == 0)) || keep_failed "$WORK" prefix
  [[ -d $WINEPREFIX ]] && "$WINE_BIN/wineserver" -k 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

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
[[ $(cd "$WORK/zip" && find . -type f | sort | tr '\n' ' ') == "./$folder/LICENSE.txt ./$folder/README.txt ./$folder/gravliths.exe " ]] ||
  fail "the zip holds: $(cd "$WORK/zip" && find . -type f | tr '\n' ' ')"
cmp -s "$WORK/zip/$folder/gravliths.exe" "$EXE" || fail "the zip's gravliths.exe is not the one built"
for key in "Left arrow or A" "Space or Ctrl" "Shift, Down arrow or H" "P or Pause" "M  *sound off and on" "F11 or Alt+Enter" "Esc" \
           "XInput game controllers" "Left stick or d-pad" "A or right trigger" "Start or A" "Start or Back"; do
  grep -q "$key" "$WORK/zip/$folder/README.txt" || fail "the read-me does not name \"$key\""
done
grep -q "MIT License" "$WORK/zip/$folder/LICENSE.txt" || fail "LICENSE.txt holds no MIT licence"
# Both text files have Windows line ends, every line of them.
for text in README.txt LICENSE.txt; do
  [[ $(grep -c $'\r$' "$WORK/zip/$folder/$text") == $(wc -l <"$WORK/zip/$folder/$text") ]] ||
    fail "$text has lines without Windows line ends"
done

# --- The installer ---
# Each step waits for the prefix's last process: an uninstaller goes on
# running from a copy of itself after the first has returned.
run_wine() {
  "${WINE64[@]}" "$@" || return
  "$WINE_BIN/wineserver" -w
}
run_wine wineboot -i >/dev/null 2>&1 || fail "wineboot could not make a prefix"
installed=$WINEPREFIX/drive_c/Program\ Files/Gravliths
shortcut=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Gravliths/Gravliths.lnk
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Gravliths'

run_wine "$INSTALLER" /S || fail "the silent install failed with status $?"
cmp -s "$installed/gravliths.exe" "$EXE" || fail "gravliths.exe is not in Program Files"
for file in README.txt LICENSE.txt Uninstall.exe; do [[ -f $installed/$file ]] || fail "no $file in Program Files"; done
[[ -f $shortcut ]] || fail "no Start-menu shortcut"
uninstall=$("${WINE64[@]}" reg query "$key" /v QuietUninstallString 2>/dev/null | tr -d '\r') ||
  fail "the uninstaller is not registered"
[[ $uninstall == *'"C:\Program Files\Gravliths\Uninstall.exe" /S'* ]] || fail "registered uninstaller: $uninstall"
# Apps shows the installed size: the folder's files in KiB, rounded down.
size=$("${WINE64[@]}" reg query "$key" /v EstimatedSize 2>/dev/null | tr -d '\r' | awk '/EstimatedSize/ {print $3}') ||
  fail "no EstimatedSize"
bytes=$(cat "$installed"/* | wc -c)
[[ -n $size ]] && (( size == bytes / 1024 )) || fail "EstimatedSize is ${size:-missing}, the files hold $bytes bytes"

# The installed program answers its arguments on the output it is given
# and, started from a command prompt, in the prompt's console (a terminal
# here, whose cursor codes are taken out: a space is a step to the right).
answer=$("${WINE64[@]}" "$installed/gravliths.exe" --version | tr -d '\r') || fail "--version: status $?"
[[ $answer == "Gravliths $VERSION" ]] || fail "--version answers: $answer"
"${WINE64[@]}" "$installed/gravliths.exe" --help >"$WORK/help" || fail "--help: status $?"
grep -q "^Usage: gravliths \[--help | --version\]" "$WORK/help" || fail "--help answers: $(cat "$WORK/help")"
status=0
"${WINE64[@]}" "$installed/gravliths.exe" --level 9 >"$WORK/out" 2>"$WORK/err" || status=$?
[[ $status == 2 && ! -s $WORK/out && $(wc -l <"$WORK/err") == 1 ]] && grep -q "'--level'" "$WORK/err" ||
  fail "an unexpected argument: status $status, $(cat "$WORK/out" "$WORK/err")"
script -qec "${WINE64[*]@Q} cmd /c 'C:\Program Files\Gravliths\gravliths.exe' --version" /dev/null </dev/null |
  sed 's/\x1b\[1C/ /g; s/\x1b\[[0-9;?]*[A-Za-z]//g' >"$WORK/console" || fail "the command prompt: status $?"
grep -q "Gravliths $VERSION" "$WORK/console" || fail "nothing in the command prompt's console: $(cat -v "$WORK/console")"

run_wine "C:\\Program Files\\Gravliths\\Uninstall.exe" /S || fail "the silent uninstall failed with status $?"
[[ ! -e $installed ]] || fail "left behind in Program Files: $(ls "$installed")"
[[ ! -e $shortcut ]] || fail "the Start-menu shortcut is left behind"
if "${WINE64[@]}" reg query "$key" >/dev/null 2>&1; then fail "the uninstaller is still registered"; fi
echo "windows packages: ok"
