#!/usr/bin/env bash
# Builds the game, without the tests and benchmarks, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
cmake --preset play >/dev/null
cmake --build --preset play --target gravliths
exec build/play/gravliths
