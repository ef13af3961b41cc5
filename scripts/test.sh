#!/usr/bin/env bash
# Builds everything and runs every test: unit, soak and end-to-end tests in the
# optimised build; the unit, concurrency and soak tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, with the end-to-end tests
# that run the game to its end; the unit and concurrency
# tests under ThreadSanitizer; each fuzz target over its corpus, then for
# 20 s from a fixed seed; the Windows program cross-built, its unit tests
# under Wine, then the program and its packages end to end under Wine; the
# browser program built for WebAssembly, its unit tests under node, then the
# program in Chromium, Firefox and WebKit; clang-tidy over the Linux build's
# compile commands, and over the Windows and browser backends through their
# builds' commands.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

for preset in release asan tsan fuzz; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

ctest --preset release -j "$(nproc)"
ctest --preset asan -j "$(nproc)"
ctest --preset tsan -j "$(nproc)"
ctest --preset fuzz -j "$(nproc)"

cmake --preset windows >/dev/null
cmake --build --preset windows --target package
ctest --preset windows -j "$(nproc)"
ctest --preset windows-e2e -j 2

cmake --preset web >/dev/null
cmake --build --preset web
python3 tests/style/tidy.py . build/release --windows build/windows --web build/web -j "$(nproc)"
ctest --preset web -j "$(nproc)"
