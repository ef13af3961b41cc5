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

# Each folder that holds sources has a rule: the headers its files may
# include, named as they are written (<...> or "..."). Whatever a rule does
# not allow fails, so a header nobody thought of cannot slip past, and a
# folder without a rule fails as well.

# The C++ standard library, C++20.
STANDARD='<(algorithm|any|array|atomic|barrier|bit|bitset|charconv|chrono|compare|complex|concepts'
STANDARD+='|condition_variable|coroutine|deque|exception|execution|filesystem|format|forward_list|fstream'
STANDARD+='|functional|future|initializer_list|iomanip|ios|iosfwd|iostream|istream|iterator|latch|limits|list'
STANDARD+='|locale|map|memory|memory_resource|mutex|new|numbers|numeric|optional|ostream|queue|random|ranges'
STANDARD+='|ratio|regex|scoped_allocator|semaphore|set|shared_mutex|source_location|span|sstream|stack'
STANDARD+='|stdexcept|stop_token|streambuf|string|string_view|syncstream|system_error|thread|tuple|type_traits'
STANDARD+='|typeindex|typeinfo|unordered_map|unordered_set|utility|valarray|variant|vector|version'
STANDARD+='|cassert|cctype|cerrno|cfenv|cfloat|cinttypes|climits|clocale|cmath|csetjmp|csignal|cstdarg|cstddef'
STANDARD+='|cstdint|cstdio|cstdlib|cstring|ctime|cuchar|cwchar|cwctype)>'
# The C runtime's file calls, on every target (glibc, mingw-w64's CRT,
# emscripten's libc): open a file without waiting and ask what it is.
FILE_CALLS='<(fcntl\.h|sys/stat\.h|unistd\.h|io\.h)>'
# Each backend's system: its libraries' and the operating system's headers,
# and the same in words.
declare -A SYSTEM=(
  [sdl]='<(SDL[^/>]*\.h|X11/[^>]+|alsa/[^>]+|fontconfig/[^>]+|png\.h|strings\.h)>'
  [win32]='<(windows|mmsystem|xinput|wincodec|objbase|unknwn)\.h>'
  [web]='<emscripten/[^>]+>'
  [headless]=''
)
declare -A SYSTEM_WHAT=(
  [sdl]="SDL's, X11's, ALSA's, fontconfig's and libpng's headers, <strings.h>"
  [win32]='<windows.h>, <mmsystem.h>, <xinput.h>, <wincodec.h>, <objbase.h>, <unknwn.h>'
  [web]="emscripten's headers"
  [headless]='no system header'
)
GTEST='<gtest/gtest\.h>'
BENCHMARK='<benchmark/benchmark\.h>'

# The project's headers, "FOLDER/NAME": project FOLDER ... gives a pattern
# for headers directly in any of the folders.
project() { local IFS='|'; echo "\"($*)/[^/\"]+\""; }
INTERFACES='"platform/[^/"]+\.h"'
CORE=$(project audio game render)

# Every source's includes, as FILE:LINE:TEXT, and the folders that hold
# sources. The fuzz corpora are inputs, not sources.
FOLDERS=()
for folder in app audio bench game platform render tests tools; do
  [[ -d $folder ]] && FOLDERS+=("$folder")
done
declare -A folder_includes=() ruled=()
while IFS= read -r line; do
  file=${line%%:*}
  folder_includes[${file%/*}]+="$line"$'\n'
done < <(grep -rnE --include='*.h' --include='*.cpp' --exclude-dir=corpus \
           '^[[:space:]]*#[[:space:]]*include' "${FOLDERS[@]}" | sort -t: -k1,1 -k2,2n)

# allow FOLDER WHAT PATTERN ...: the files directly in FOLDER include only
# headers that match one of the patterns (extended regular expressions over
# the whole name, brackets or quotes included); WHAT says in words what they
# may include.
allow() {
  local folder=$1 what=$2 pattern line file rest header
  shift 2
  ruled[$folder]=1
  local patterns=()
  for pattern; do [[ -n $pattern ]] && patterns+=("$pattern"); done
  local allowed
  allowed="^($(IFS='|'; echo "${patterns[*]}"))\$"
  local named='include[[:space:]]*([<"][^>"]*[>"])'
  while IFS= read -r line; do
    [[ -n $line ]] || continue
    file=${line%%:*}
    rest=${line#*:}
    # A header named through a macro is not one the rule can allow.
    if [[ $rest =~ $named ]]; then
      header=${BASH_REMATCH[1]}
    else
      header=${rest#*include}
      header=${header#"${header%%[![:space:]]*}"}
    fi
    [[ $header =~ $allowed ]] || violation "$file:${rest%%:*}: includes $header; $folder/ may include $what"
  done <<<"${folder_includes[$folder]:-}"
}

allow audio "the C++ standard library and audio/ (the sound knows no world: it reads its flags through audio/SynthFlags.h)" \
  "$STANDARD" "$(project audio)"
allow game "the C++ standard library, audio/ and game/ (the simulation draws nothing)" \
  "$STANDARD" "$(project audio game)"
allow render "the C++ standard library, audio/, game/ and render/ (the core)" "$STANDARD" "$CORE"
allow platform "the C++ standard library, the interfaces (platform/*.h), audio/ and render/" \
  "$STANDARD" "$INTERFACES" "$(project audio render)"
allow platform/shared "the C++ standard library, the interfaces, audio/, render/ and platform/shared/ (no backend, no system, no game)" \
  "$STANDARD" "$INTERFACES" "$(project audio render platform/shared)"
# Each backend implements the interfaces with its own system, and uses no
# other backend, no game (the shell sizes and fills its windows), no shell.
for backend in platform/*/; do
  [[ -d $backend ]] || continue
  backend=${backend%/}
  name=${backend#platform/}
  [[ $name == shared ]] && continue
  if [[ ! -v SYSTEM[$name] ]]; then
    violation "$backend: a backend whose system's headers are not declared (add its line to SYSTEM and SYSTEM_WHAT)"
    continue
  fi
  allow "$backend" "the C++ standard library, ${SYSTEM_WHAT[$name]}, the interfaces, audio/, render/, platform/shared/ and $backend/" \
    "$STANDARD" "${SYSTEM[$name]}" "$INTERFACES" \
    "$(project audio render platform/shared)" "\"$backend/[^\"]+\""
done
allow app "the C++ standard library, the C runtime's file calls, the core, the interfaces and app/ (no backend, no system)" \
  "$STANDARD" "$FILE_CALLS" "$CORE" "$INTERFACES" "$(project app)"

# The tools write their PNGs with libpng and run the game headless, without
# SDL or any desktop backend.
for tool in tools/*/; do
  [[ -d $tool ]] || continue
  allow "${tool%/}" "the C++ standard library, the C runtime's file calls, libpng, the core, the shell, the interfaces, the headless backend and the tools" \
    "$STANDARD" "$FILE_CALLS" '<png\.h>' "$CORE" "$INTERFACES" \
    "$(project app platform/shared platform/headless)" '"tools/[^"]+"'
done
# The benchmarks measure whatever they need, and compare with other libraries.
for bench in bench bench/present; do
  allow "$bench" "the C++ standard library, the C runtime, Google Benchmark, SDL and SDL2_gfx, every project folder but tools/" \
    "$STANDARD" "$FILE_CALLS" '<(dlfcn|SDL|SDL2_gfxPrimitives)\.h>' "$BENCHMARK" "$CORE" "$INTERFACES" \
    '"(app|platform/[^/"]+|tests/toolkit|bench|bench/present)/[^/"]+"'
done
# The unit tests run on the headless backend, without a desktop library.
UNIT_TESTS="$CORE|$INTERFACES|$(project app platform/shared platform/headless tests/toolkit)"
for tests in tests/unit tests/alloc tests/concurrency tests/toolkit; do
  allow "$tests" "the C++ standard library, the C runtime's file calls, GoogleTest, what the shell uses, the headless backend and the test toolkit" \
    "$STANDARD" "$FILE_CALLS" "$GTEST" "$UNIT_TESTS" "$(project "$tests")"
done
# Each backend's tests: those and the backend with its system.
allow tests/sdl "what the unit tests may, SDL and the SDL backend" \
  "$STANDARD" "$GTEST" "$UNIT_TESTS" "${SYSTEM[sdl]}" "$(project platform/sdl tests/sdl)"
allow tests/web "what the unit tests may, and the browser backend" \
  "$STANDARD" "$GTEST" "$UNIT_TESTS" "$(project platform/web tests/web)"
for tests in tests/win32 tests/win32/prefix tests/win32/e2e/scripted-xinput tests/win32/e2e/foreground; do
  allow "$tests" "what the unit tests may, the Windows headers and the Windows backend" \
    "$STANDARD" "$GTEST" "$UNIT_TESTS" "${SYSTEM[win32]}" "$(project platform/win32 "$tests")"
done
# Each fuzz target feeds one parser of the program, whichever folder holds it.
allow tests/fuzz "the C++ standard library and any parser of the program: the shell, the backends, the lab" \
  "$STANDARD" "$CORE" "$INTERFACES" '"(app|platform/[^/"]+|tools/lab|tests/fuzz)/[^/"]+"'

# A folder of sources without a rule would go unchecked.
while IFS= read -r folder; do
  [[ -n ${ruled[$folder]:-} ]] || violation "$folder: holds sources but has no rule in ${BASH_SOURCE[0]##*/}"
done < <(find "${FOLDERS[@]}" -path tests/fuzz/corpus -prune -o \( -name '*.h' -o -name '*.cpp' \) -printf '%h\n' |
           sort -u)

# In the shell no two units (a header and its source) include each other:
# the loop calls the main form through handlers the form sets, and knows no
# form.
declare -A includes=()
while IFS=: read -r file included; do
  unit=${file%.*}
  other=${included%.*}
  [[ $unit == "$other" ]] || includes["$unit>$other"]=$file
done < <(grep -oE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"[^\"]+\"" \
           app/*.h app/*.cpp 2>/dev/null |
         sed -E 's/:[^"]*"/:/; s/"$//')
for edge in "${!includes[@]}"; do
  unit=${edge%%>*}
  other=${edge#*>}
  [[ $unit < $other && -n ${includes["$other>$unit"]:-} ]] &&
    violation "${includes[$edge]} and ${includes["$other>$unit"]} include each other's headers (a circle of two units)"
done
for file in platform/*.cpp; do
  [[ -e $file ]] && violation "$file: the top of platform/ holds interfaces only; code goes into a backend or platform/shared/"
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
