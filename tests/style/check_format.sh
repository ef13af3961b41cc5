#!/usr/bin/env bash
# Every C++ source is laid out as .clang-format says; the files that are not
# are named. Mend them with: clang-format -i FILE ...
# Usage: check_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"

command -v clang-format >/dev/null || { echo "clang-format is not installed" >&2; exit 1; }

# The fuzz corpora are inputs, not sources.
mapfile -d '' sources < <(find app audio bench game platform render tests tools \
  -path tests/fuzz/corpus -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
((${#sources[@]} > 0)) || { echo "no C++ sources found in $PWD" >&2; exit 1; }

if report=$(clang-format --dry-run --Werror "${sources[@]}" 2>&1); then
  echo "${#sources[@]} sources formatted"
  exit 0
fi
unformatted=$(grep -oE '^[^:]+:[0-9]+:[0-9]+: error: code should be clang-formatted' <<<"$report" |
  cut -d: -f1 | sort -u || true)
if [[ -z $unformatted ]]; then
  echo "clang-format failed:" >&2
  echo "$report" >&2
  exit 1
fi
echo "not formatted (run clang-format -i on them):" >&2
sed 's/^/  /' <<<"$unformatted" >&2
exit 1
