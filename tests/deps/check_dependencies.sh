#!/usr/bin/env bash
# The folders' dependency rules, checked in the sources' includes and in what
# the core, the backends' shared code, the headless backend, the shell, the
# unit test programs, the lab and the picture tools link.
# Usage: check_dependencies.sh SOURCE_DIR [LIBRARY_OR_PROGRAM ...] [-- PROGRAM ...]
# Each file after the source folder must link none of the desktop libraries,
# each after "--" none of SDL's.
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
# What every backend shares lives in platform/shared/: each backend may use
# it, and it uses no backend, no system and no game.
SHARED=platform/shared
BACKENDS=()
for backend in platform/*/; do
  backend=${backend%/}
  [[ $backend == "$SHARED" ]] || BACKENDS+=("$backend")
done
ANY_BACKEND=$(IFS='|'; echo "${BACKENDS[*]/%//}")
forbid "$SHARED" "$ANY_BACKEND|app/|tools/|game/|$SYSTEM_HEADERS" \
  "the backends' shared code is the interfaces' and the core's only"
for backend in "${BACKENDS[@]}"; do
  forbid "$backend" "app/|tools/" "a backend implements the interfaces only"
  forbid "$backend" "game/" "a backend knows no game: the shell sizes and fills its windows"
  for other in "${BACKENDS[@]}"; do
    [[ $other == "$backend" ]] || forbid "$backend" "$other/" "one backend uses no other"
  done
done
forbid platform/headless "$SYSTEM_HEADERS" "the headless backend runs without any desktop library"
for tests in tests/unit tests/alloc tests/concurrency tests/toolkit; do
  forbid "$tests" "platform/sdl/|$SYSTEM_HEADERS" "the unit tests run on the headless backend"
done
for tool in tools/*/; do
  forbid "${tool%/}" 'SDL[^/]*\.h|SDL2/' "the lab and the picture tools write PNGs with libpng, without SDL"
done
# In the shell no two units (a header and its source) include each other:
# the loop calls the main form through handlers the form sets, and knows no
# form.
declare -A includes=()
while IFS=: read -r file included; do
  unit=${file%.*}
  other=${included%.*}
  [[ $unit == "$other" ]] || includes["$unit>$other"]=$file
done < <(grep -oE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"[^\"]+\"" \
           app/*.h app/*.cpp |
         sed -E 's/:[^"]*"/:/; s/"$//')
for edge in "${!includes[@]}"; do
  unit=${edge%%>*}
  other=${edge#*>}
  [[ $unit < $other && -n ${includes["$other>$unit"]:-} ]] &&
    violation "${includes[$edge]} and ${includes["$other>$unit"]} include each other's headers (a circle of two units)"
done
for file in platform/*.cpp; do
  [[ -e $file ]] && violation "$file: the top of platform/ holds interfaces only; code goes into a backend or $SHARED/"
done

# What the built files link: no symbol of, and no shared library from, the
# desktop libraries; those after a "--" (the lab and the picture tools, which
# write PNGs with libpng) none of SDL's.
LIBRARY_SYMBOLS='^(SDL_|IMG_|TTF_|Fc[A-Z]|png_|snd_)'
LIBRARY_FILES='lib(SDL2|fontconfig|png|asound)'
for built in "$@"; do
  if [[ $built == -- ]]; then
    LIBRARY_SYMBOLS='^(SDL_|IMG_|TTF_)' LIBRARY_FILES='libSDL2'
    continue
  fi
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
