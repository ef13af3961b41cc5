#!/usr/bin/env bash
# No identifier of the project equals a macro of <windows.h> (or of the
# Windows headers the Windows backend uses), so that any file can include it
# beside the project's headers. Needs the mingw-w64 compiler for the macro
# list; without it the check is skipped (exit 77).
# Usage: check_windows_names.sh SOURCE_DIR
set -euo pipefail
cd "$1"

mingw=
for candidate in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++; do
  command -v "$candidate" >/dev/null && { mingw=$candidate; break; }
done
[[ -n $mingw ]] || { echo "no mingw-w64 compiler: skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

macros() { "$@" -x c++ -std=c++20 -dM -E - | awk '{ sub(/\(.*/, "", $2); print $2 }' | sort -u; }
# The standard library's own macros (errno, INT_MAX, ...) are everyone's, and
# those the compiler defines for its target (_WIN32) are there to be tested.
printf '#include <windows.h>\n#include <mmsystem.h>\n#include <wincodec.h>\n' |
  macros "$mingw" -DNOMINMAX >"$work/windows"
{
  printf '#include <bits/stdc++.h>\n' | macros g++
  macros "$mingw" </dev/null
} | sort -u >"$work/standard"
comm -23 "$work/windows" "$work/standard" >"$work/only-windows"

# Every identifier outside comments and string literals, with its file. The
# Windows backend and its tests use the macros on purpose, and the Windows
# build compiles them beside <windows.h> anyway.
find game render audio platform app tools tests bench \( -path platform/win32 -o -path tests/win32 \) -prune -o \
  \( -name '*.h' -o -name '*.cpp' \) -print | sort | while read -r file; do
  g++ -fpreprocessed -E -P -x c++ "$file" 2>/dev/null |
    sed -E 's/"([^"\\]|\\.)*"//g; s/'"'"'([^'"'"'\\]|\\.)*'"'"'//g' |
    grep -oE '\b[A-Za-z_][A-Za-z0-9_]*\b' | sort -u | sed "s|^|$file |"
done >"$work/identifiers"

# strcasecmp: a C library function that mingw-w64 defines as a macro of its
# own; only the SDL backend calls it.
clashes=$(awk 'NR == FNR { macro[$1] = 1; next } ($2 in macro) && $2 != "strcasecmp"' \
  "$work/only-windows" "$work/identifiers")
if [[ -n $clashes ]]; then
  echo "$clashes" | awk '{ print "windows.h clash: " $1 ": " $2 " is a macro of the Windows headers" }' >&2
  exit 1
fi
echo "no name clashes with the Windows headers"
