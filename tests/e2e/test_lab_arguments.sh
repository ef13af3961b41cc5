#!/usr/bin/env bash
# The lab refuses bad arguments and key files with one line on stderr and exit
# status 2, and runs a scripted game to the JSON summary otherwise.
source "$(dirname "$0")/lib.sh"

expect_refusal() {
  local what=$1
  shift
  local status=0
  "$LAB" "$@" >"$WORK/out" 2>"$WORK/err" || status=$?
  [[ $status == 2 ]] || fail "$what: exit status $status"
  [[ $(wc -l <"$WORK/err") == 1 ]] || fail "$what: stderr is not one line: $(cat "$WORK/err")"
  [[ ! -s $WORK/out ]] || fail "$what: wrote to stdout"
}

printf '0 left\n5 bogus\n' >"$WORK/bad-key.keys"
printf '10 left\n3 right\n' >"$WORK/backwards.keys"
printf 'x left\n' >"$WORK/bad-frame.keys"

expect_refusal "no command"
expect_refusal "unknown command" fly
expect_refusal "missing seed" run --frames 10
expect_refusal "missing frames" run --seed 1
expect_refusal "bad seed" run --seed one --frames 10
expect_refusal "zero frames" run --seed 1 --frames 0
expect_refusal "bad dt" run --seed 1 --frames 10 --dt -0.1
expect_refusal "dt with trailing junk" run --seed 1 --frames 10 --dt 0.1s
expect_refusal "bad every" run --seed 1 --frames 10 --every 0
expect_refusal "option without value" run --seed 1 --frames
expect_refusal "missing key file" run --seed 1 --frames 10 --keys "$WORK/none.keys"
expect_refusal "unknown key" run --seed 1 --frames 10 --keys "$WORK/bad-key.keys"
expect_refusal "frames out of order" run --seed 1 --frames 10 --keys "$WORK/backwards.keys"
expect_refusal "bad frame number" run --seed 1 --frames 10 --keys "$WORK/bad-frame.keys"
# An unknown option is named as unknown, also where a value could follow it.
for args in "run --seed 1 --frames 10 --fast" "run --fast --seed 1 --frames 10" "synth --fast"; do
  expect_refusal "$args" $args
  grep -qF "unknown option '--fast'" "$WORK/err" || fail "$args: $(cat "$WORK/err")"
done

# A good run prints every K frames and after the last; Esc ends the run.
"$LAB" run --seed 3 --frames 10 --every 4 >"$WORK/out"
[[ $(wc -l <"$WORK/out") == 4 ]] || fail "expected frames 0, 4, 8 and 9: $(cat "$WORK/out")"
tail -n1 "$WORK/out" | grep -q '"frame":9,' || fail "last line is not frame 9"
printf '0\n6 esc\n' >"$WORK/esc.keys"
"$LAB" run --seed 3 --frames 100 --keys "$WORK/esc.keys" >"$WORK/out"
grep -q '^{"frame":6,' "$WORK/out" || fail "Esc did not end the run after frame 6: $(cat "$WORK/out")"
# Same seed, same run.
"$LAB" run --seed 9 --frames 50 >"$WORK/a"
"$LAB" run --seed 9 --frames 50 >"$WORK/b"
cmp -s "$WORK/a" "$WORK/b" || fail "the same seed gave different runs"
# Random play is replayed exactly from its seed, and checked worlds pass.
"$LAB" run --seed 21 --frames 3000 --keys random --every 500 --check >"$WORK/a"
"$LAB" run --seed 21 --frames 3000 --keys random --every 500 --check >"$WORK/b"
cmp -s "$WORK/a" "$WORK/b" || fail "random play with the same seed gave different runs"
"$LAB" run --seed 22 --frames 3000 --keys random >"$WORK/c"
cmp -s "$WORK/a" "$WORK/c" && fail "random play ignored the seed"
echo "lab arguments: ok"
