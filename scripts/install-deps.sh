#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing of one of two sets:
#   play  what building and running the Linux program needs;
#   test  that, and what the tests, the Windows and browser builds and the
#         release need besides.
# Does nothing when every one of them is already there.
# Usage: scripts/install-deps.sh play|test
set -euo pipefail

play_packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libfontconfig-dev fonts-dejavu-core
  libpng-dev libasound2-dev
)
test_packages=(
  "${play_packages[@]}"
  libgtest-dev libbenchmark-dev libsdl2-gfx-dev
  clang-14 libfuzzer-14-dev clang-format clang-tidy
  xvfb xdotool x11-utils x11-apps imagemagick openbox wmctrl
  desktop-file-utils appstream python3
  dpkg-dev file lintian git
  g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 nsis zip
  emscripten chromium firefox-esr webkit2gtk-driver python3-websockets
)

case ${1:-} in
  play) packages=("${play_packages[@]}") ;;
  test) packages=("${test_packages[@]}") ;;
  *)
    echo "usage: scripts/install-deps.sh play|test" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
