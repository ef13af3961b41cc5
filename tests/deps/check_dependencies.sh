#!/usr/bin/env bash
# The folders' dependency rules, checked in the sources' includes and in what
# the core, the headless backend, the shell and the unit test programs link.
# Usage: check_dependencies.sh SOURCE_DIR [LIBRARY_OR_PROGRAM ...]
# Each file after the source folder must link none of the desktop libraries.
set -euo pipefail
cd "$1"
shift

failures=0
violation() {
  echo "dependency rule broken: $*" >&2
  failures=$((failures + 1))
}

# Headers of the libraries and systems that only a backend or a tool may use.
SYSTEM_HEADERS='SDL[^/]*\.h|SDL2/|fontconfig/|png\.h|alsa/|windows\.h|emscripten'

# forbid FOLDER PATTERN WHY: no source directly in FOLDER includes a header
# whose name matches PATTERN (an extended regular expression).
forbid() {
  local folder=$1 pattern=$2 why=$3 file
  for file in "$folder"/*.h "$folder"/*.cpp; do
    [[ -e $file ]] || continue
    while IFS= read -r line; do
      violation "$file:${line%%:*}: ${line#*:} ($why)"
    done < <(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" "$file" || true)
  done
}

for core in game render audio; do
  forbid "$core" "platform/|app/|tools/|$SYSTEM_HEADERS" "the core uses no platform, shell or tool"
done
forbid audio "game/|render/" "the sound knows no world: the synthesizer reads its flags through audio/SynthFlags.h"
forbid game "render/" "the simulation draws nothing"
forbid app "platform/[^/\"]+/|$SYSTEM_HEADERS" "the shell sees only the platform interfaces"
forbid platform "platform/[^/\"]+/|$SYSTEM_HEADERS" "the platform interfaces name no backend or library"
for backend in platform/*/; do
  backend=${backend%/}
  forbid "$backend" "app/|tools/" "a backend implements the interfaces only"
  for other in platform/*/; do
    other=${other%/}
    [[ $other == "$backend" ]] || forbid "$backend" "$other/" "one backend uses no other"
  done
done
forbid platform/headless "$SYSTEM_HEADERS" "the headless backend runs without any desktop library"
for tests in tests/unit tests/alloc tests/concurrency; do
  forbid "$tests" "platform/sdl/|$SYSTEM_HEADERS" "the unit tests run on the headless backend"
done
for file in platform/*.cpp; do
  [[ -e $file ]] && violation "$file: the top of platform/ holds interfaces only; code goes into a backend"
done

# What the built files link: no symbol of, and no shared library from, the
# desktop libraries.
LIBRARY_SYMBOLS='^(SDL_|IMG_|TTF_|Fc[A-Z]|png_|snd_)'
LIBRARY_FILES='lib(SDL2|fontconfig|png|asound)'
for built in "$@"; do
  [[ -f $built ]] || { violation "$built: not built"; continue; }
  while IFS= read -r symbol; do
    violation "$(basename "$built") uses $symbol"
  done < <(nm -u "$built" 2>/dev/null | awk '{print $NF}' | grep -E "$LIBRARY_SYMBOLS" | sort -u || true)
  if [[ $built != *.a ]]; then
    while IFS= read -r needed; do
      violation "$(basename "$built") needs $needed"
    done < <(readelf -d "$built" | grep -oE "\[$LIBRARY_FILES[^]]*\]" || true)
  fi
done

((failures == 0)) || exit 1
echo "dependency rules hold"
