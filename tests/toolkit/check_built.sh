#!/usr/bin/env bash
# Some tests run what another build or target makes: check_built.sh COMMAND
# FILE... fails with one line naming the COMMAND that makes the files when
# any of them is not there.
command=$1
shift
for file in "$@"; do
  if [[ ! -f $file ]]; then
    echo "$file is not built: run '$command' first" >&2
    exit 1
  fi
done
