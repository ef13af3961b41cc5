#!/usr/bin/env bash
# `cmake --install` puts the game, its desktop entry, its icons and its
# AppStream metainfo in the standard places under the prefix, and the desktop
# entry and the metainfo pass their validators.
source "$(dirname "$0")/lib.sh"
ID=org.gravliths.Gravliths
PREFIX=$WORK/prefix
cmake --install "$(dirname "$GAME")" --prefix "$PREFIX" >"$WORK/install.log" || fail "cmake --install failed"

[[ -x $PREFIX/bin/gravliths ]] || fail "no bin/gravliths"
DESKTOP=$PREFIX/share/applications/$ID.desktop
METAINFO=$PREFIX/share/metainfo/$ID.metainfo.xml
[[ -f $DESKTOP ]] || fail "no desktop entry"
[[ -f $METAINFO ]] || fail "no metainfo"

desktop-file-validate "$DESKTOP" >"$WORK/desktop.log" 2>&1 || fail "desktop entry: $(cat "$WORK/desktop.log")"
appstreamcli validate --no-net "$METAINFO" >"$WORK/metainfo.log" 2>&1 || fail "metainfo: $(cat "$WORK/metainfo.log")"

# The entry starts the installed program by name and names the installed icon;
# the metainfo launches that entry.
[[ $(sed -n 's/^Exec=//p' "$DESKTOP") == gravliths ]] || fail "desktop entry does not start gravliths"
[[ $(sed -n 's/^Icon=//p' "$DESKTOP") == "$ID" ]] || fail "desktop entry names another icon"
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$METAINFO" || fail "metainfo launches another entry"

# Each size of the icon, square, with transparency.
for size in 16 24 32 48 64 128 256; do
  icon=$PREFIX/share/icons/hicolor/${size}x${size}/apps/$ID.png
  [[ -f $icon ]] || fail "no ${size}x${size} icon"
  [[ $(identify -format "%wx%h %[channels]" "$icon") == "${size}x${size} srgba" ]] ||
    fail "${size}x${size} icon is $(identify -format "%wx%h %[channels]" "$icon")"
done
echo "desktop files: ok"
