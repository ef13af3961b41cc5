#!/usr/bin/env bash
# The dependency rules refuse what they do not allow: in a small tree whose
# includes all hold, each case adds one include (or one folder) and the check
# must fail with a message naming the file and the header.
# Usage: test_dependency_rules.sh
set -euo pipefail
check=$(dirname "$0")/check_dependencies.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

problems=()

# One source per layer, each with includes its rule allows.
# source_file FILE HEADER ...: FILE in the tree, including each header.
source_file() {
  mkdir -p "$tree/$(dirname "$1")"
  printf '#include %s\n' "${@:2}" >"$tree/$1"
}
source_file audio/Synth.cpp '<atomic>' '"audio/Synth.h"'
source_file game/World.cpp '<cmath>' '"audio/SynthFlags.h"' '"game/World.h"'
source_file render/Scene.cpp '<vector>' '"game/World.h"' '"render/Canvas.h"'
source_file platform/Platform.h '<memory>' '"render/Bitmap.h"'
source_file platform/shared/EventQueue.cpp '<mutex>' '"platform/Platform.h"'
source_file platform/headless/HeadlessPlatform.cpp '<thread>' '"platform/shared/EventQueue.h"'
source_file platform/sdl/SdlPlatform.cpp '<SDL.h>' '<X11/Xlib.h>' '"platform/sdl/SdlPlatform.h"'
source_file platform/win32/Win32Platform.cpp '<windows.h>' '<mmsystem.h>' '<xinput.h>' '<wincodec.h>'
source_file platform/web/WebPlatform.cpp '<emscripten/emscripten.h>' '"platform/web/WebKeys.h"'
source_file app/Program.cpp '<string>' '<unistd.h>' '"platform/Platform.h"' '"game/World.h"'
source_file tools/lab/main.cpp '<png.h>' '"platform/headless/HeadlessPlatform.h"' '"tools/artwork/PngOut.h"'
source_file tests/unit/WorldTest.cpp '<gtest/gtest.h>' '"platform/headless/HeadlessPlatform.h"'
if ! out=$(bash "$check" "$tree" 2>&1); then
  problems+=("a tree that keeps the rules is refused: $out")
fi

# FILE|INCLUDE: the include added to FILE breaks its folder's rule.
cases=(
  'game/World.cpp|<X11/Xlib.h>'
  'audio/Synth.cpp|<mmsystem.h>'
  'render/Scene.cpp|<xinput.h>'
  'game/World.cpp|<wincodec.h>'
  'audio/Synth.cpp|<math.h>'
  'audio/Synth.cpp|"game/World.h"'
  'game/World.cpp|"render/Canvas.h"'
  'render/Scene.cpp|"platform/Platform.h"'
  'app/Program.cpp|<SDL.h>'
  'app/Program.cpp|"platform/sdl/SdlPlatform.h"'
  'platform/Platform.h|"app/Program.h"'
  'platform/shared/EventQueue.cpp|"game/World.h"'
  'platform/shared/EventQueue.cpp|<windows.h>'
  'platform/headless/HeadlessPlatform.cpp|<SDL.h>'
  'platform/sdl/SdlPlatform.cpp|<windows.h>'
  'platform/sdl/SdlPlatform.cpp|"game/World.h"'
  'platform/win32/Win32Platform.cpp|"platform/web/WebKeys.h"'
  'platform/web/WebPlatform.cpp|<X11/Xlib.h>'
  'tools/lab/main.cpp|<SDL.h>'
  'tests/unit/WorldTest.cpp|"platform/sdl/SdlPlatform.h"'
  'game/World.cpp|HEADER_MACRO'
)
for case in "${cases[@]}"; do
  file=${case%%|*}
  header=${case#*|}
  cp "$tree/$file" "$tree/$file.kept"
  echo "#include $header" >>"$tree/$file"
  line=$(wc -l <"$tree/$file")
  if out=$(bash "$check" "$tree" 2>&1); then
    problems+=("$file including $header passes")
  elif [[ $out != *"$file:$line: includes $header;"* ]]; then
    problems+=("$file including $header: the message does not name both: $out")
  fi
  mv "$tree/$file.kept" "$tree/$file"
done

# A folder of sources without a rule, and a backend whose system is not
# declared, are refused whatever they include.
for folder in game/extra platform/newsystem; do
  source_file "$folder/New.cpp" '<vector>'
  if out=$(bash "$check" "$tree" 2>&1); then
    problems+=("$folder/ without a rule passes")
  elif [[ $out != *"$folder:"* ]]; then
    problems+=("$folder/ without a rule: the message does not name it: $out")
  fi
  rm -r "${tree:?}/$folder"
done

if ((${#problems[@]} > 0)); then
  printf 'FAIL: %s\n' "${problems[@]}" >&2
  exit 1
fi
echo "the dependency rules refuse each of ${#cases[@]} includes and the folders without a rule"
