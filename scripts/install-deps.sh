#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
# Does nothing when every one of them is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-gfx-dev libfontconfig-dev fonts-dejavu-core
  libpng-dev libasound2-dev
  libgtest-dev libbenchmark-dev
  xvfb xdotool x11-utils x11-apps imagemagick openbox wmctrl
  desktop-file-utils appstream python3
  dpkg-dev file lintian
  g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 nsis zip
  emscripten chromium python3-websockets
)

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
