#!/usr/bin/env bash
# The Debian package built from this build tree passes lintian, pedantic
# hardening checks included, holds the game in /usr/games and its files under
# /usr/share, carries the licence, depends on the libraries the game links,
# installs, answers --version and --help, shows the game's window, has a
# desktop entry and metainfo that validate where they are installed, and
# leaves none of its files behind when purged. As root it goes into this
# machine and out again (one such test at a time on the machine, however many
# builds run it); otherwise, or when a gravliths package is installed already,
# it is unpacked into a scratch root instead.
source "$(dirname "$0")/lib.sh"
BUILD=$(dirname "$GAME")
ID=org.gravliths.Gravliths
DEB=$WORK/package/gravliths_${VERSION}_$(dpkg --print-architecture).deb

cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK/package" >"$WORK/cpack.log" 2>&1 ||
  fail "cpack: $(tail -n 5 "$WORK/cpack.log")"
[[ -f $DEB ]] || fail "no $(basename "$DEB"); cpack said: $(tail -n 1 "$WORK/cpack.log")"
lintian --fail-on error,warning "$DEB" >"$WORK/lintian.log" 2>&1 || fail "lintian: $(cat "$WORK/lintian.log")"
# Built hardened as Debian builds its packages: even the pedantic run names
# no hardening tag.
lintian --info --pedantic "$DEB" >"$WORK/pedantic.log" 2>&1 || fail "lintian --pedantic: $(cat "$WORK/pedantic.log")"
! grep hardening- "$WORK/pedantic.log" || fail "lintian names missing hardening"
[[ $(dpkg-deb -f "$DEB" Section) == games ]] || fail "section is not games"
[[ $(dpkg-deb -f "$DEB" Depends) == *libsdl2-2.0-0* ]] || fail "Depends misses SDL2: $(dpkg-deb -f "$DEB" Depends)"

apt_get() {
  DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=120 "$@"
}
INSTALLED=
remove_package() {
  [[ -n $INSTALLED ]] && apt_get purge gravliths >/dev/null 2>&1
  INSTALLED=
}
MORE_CLEANUP+=(remove_package)
trap 'exit 1' INT TERM HUP

ROOT=
if [[ $(id -u) == 0 ]]; then
  exec 9>/run/lock/gravliths-package-test.lock
  flock -w 60 9 || fail "another package test holds the lock"
  if [[ $(dpkg-query -W -f='${Status}' gravliths 2>/dev/null || true) == *installed ]]; then
    echo "gravliths is installed on this machine: the package is unpacked into a scratch root instead"
    ROOT=$WORK/root
  fi
else
  ROOT=$WORK/root
fi
if [[ -n $ROOT ]]; then
  dpkg-deb -x "$DEB" "$ROOT" || fail "cannot unpack the package"
else
  INSTALLED=yes
  apt_get install --no-install-recommends "$DEB" >"$WORK/install.log" 2>&1 || fail "install: $(cat "$WORK/install.log")"
fi

FILES=(/usr/games/gravliths /usr/share/applications/$ID.desktop /usr/share/metainfo/$ID.metainfo.xml
       /usr/share/man/man6/gravliths.6.gz /usr/share/doc/gravliths/copyright /usr/share/doc/gravliths/changelog.gz)
for size in 16 24 32 48 64 128 256; do FILES+=(/usr/share/icons/hicolor/${size}x${size}/apps/$ID.png); done
for file in "${FILES[@]}"; do [[ -f $ROOT$file ]] || fail "no $file"; done
grep -qx "License: Expat" "$ROOT/usr/share/doc/gravliths/copyright" || fail "the copyright file names no Expat licence"
grep -q "^ Permission is hereby granted" "$ROOT/usr/share/doc/gravliths/copyright" ||
  fail "the copyright file does not carry the licence's terms"

# The installed program answers its arguments without a display.
answer() {
  STATUS=0
  env -u DISPLAY -u WAYLAND_DISPLAY "$ROOT/usr/games/gravliths" "$@" >"$WORK/answer.out" 2>"$WORK/answer.err" || STATUS=$?
}
answer --version
[[ $STATUS == 0 && $(cat "$WORK/answer.out") == "Gravliths $VERSION" && ! -s $WORK/answer.err ]] ||
  fail "--version: status $STATUS, $(cat "$WORK/answer.out" "$WORK/answer.err")"
answer --help
[[ $STATUS == 0 && $(head -n1 "$WORK/answer.out") == "Usage: gravliths [--help | --version]" ]] ||
  fail "--help: status $STATUS, $(cat "$WORK/answer.out" "$WORK/answer.err")"
answer --level 9
[[ $STATUS == 2 && ! -s $WORK/answer.out && $(wc -l <"$WORK/answer.err") == 1 ]] && grep -q "'--level'" "$WORK/answer.err" ||
  fail "an unexpected argument: status $STATUS, $(cat "$WORK/answer.out" "$WORK/answer.err")"

DESKTOP=$ROOT/usr/share/applications/$ID.desktop
desktop-file-validate "$DESKTOP" >"$WORK/desktop.log" 2>&1 || fail "desktop entry: $(cat "$WORK/desktop.log")"
appstreamcli validate --no-net "$ROOT/usr/share/metainfo/$ID.metainfo.xml" >"$WORK/metainfo.log" 2>&1 ||
  fail "metainfo: $(cat "$WORK/metainfo.log")"
# A desktop session's search path, which has /usr/games, finds the entry's program.
if [[ -z $ROOT ]]; then
  EXEC=$(sed -n 's/^Exec=//p' "$DESKTOP")
  [[ $(PATH=/usr/bin:/bin:/usr/games command -v "$EXEC") == /usr/games/gravliths ]] ||
    fail "Exec=$EXEC does not find /usr/games/gravliths"
fi

GAME=$ROOT/usr/games/gravliths
start_x 1920x1080
start_game_window
end_game_with_esc "$MAIN" 10
[[ $EXIT_STATUS == 0 ]] || fail "the installed game: exit status $EXIT_STATUS"

if [[ -n $INSTALLED ]]; then
  apt_get purge gravliths >"$WORK/purge.log" 2>&1 || fail "purge: $(cat "$WORK/purge.log")"
  INSTALLED=
  PACKED=$(dpkg-deb --fsys-tarfile "$DEB" | tar -t | sed -n 's|^\./|/|; /[^/]$/p') || fail "cannot list the package"
  for file in $PACKED /usr/share/doc/gravliths; do
    [[ ! -e $file ]] || fail "$file is left after purging"
  done
fi
echo "debian package: ok"
