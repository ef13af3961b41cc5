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
  ! LC_ALL=C grep -q '[^ -~]' "$WORK/err" || fail "$what: stderr is not plain text: $(od -c "$WORK/err")"
  [[ ! -s $WORK/out ]] || fail "$what: wrote to stdout"
}

printf '0 left\n5 bogus\n' >"$WORK/bad-key.keys"
printf '5 left\n3 right\n' >"$WORK/backwards.keys"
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
expect_refusal "seed beyond 64 bits" run --seed 18446744073709551616 --frames 10
expect_refusal "negative seed" run --seed -1 --frames 10
expect_refusal "seed with a sign" run --seed +1 --frames 10
expect_refusal "picture into a missing folder, before the first frame" \
  run --seed 1 --frames 50 --every 1 --png "$WORK/none/lab.png"
# Text from outside is quoted with its line breaks escaped.
expect_refusal "line break in a value" run --seed $'1\n2' --frames 10
grep -qF "'1\\n2'" "$WORK/err" || fail "line break in a value: $(cat "$WORK/err")"
expect_refusal "line break in an option" run --seed 1 --frames 10 $'--fast\n'
expect_refusal "line break in a command" $'fly\naway'
expect_refusal "line break in a key file's name" run --seed 1 --frames 10 --keys "$WORK/no"$'\n'"ne.keys"
expect_refusal "line break in a picture's name" run --seed 1 --frames 10 --png "$WORK/none/a"$'\n'"b.png"
expect_refusal "line break in a synth option" synth $'-x\ny'
# So is every byte beyond printable ASCII: C1 controls (CSI, NEL), the line
# separator, invalid UTF-8.
for text in $'\xc2\x9b2J' $'\xc2\x85' $'\xe2\x80\xa8' $'\xff\x9b'; do
  printf '0 left\n1 %s\n' "$text" >"$WORK/odd.keys"
  expect_refusal "$(printf %q "$text") in a value" run --seed "$text" --frames 10
  expect_refusal "$(printf %q "$text") in a key file's word" run --seed 1 --frames 10 --keys "$WORK/odd.keys"
  expect_refusal "$(printf %q "$text") in a command" "$text"
done
# A picture that is the key file, under whatever name, is refused before the
# first frame, and the key file stays as it was.
printf '0 up\n10 left space\n20\n' >"$WORK/own.keys"
cp "$WORK/own.keys" "$WORK/own.keys.before"
ln -s own.keys "$WORK/link.keys"
ln "$WORK/own.keys" "$WORK/hard.keys"
mkdir "$WORK/sub"
# key file | picture
for pair in "own.keys|own.keys" "own.keys|./sub/../own.keys" "own.keys|link.keys" "link.keys|own.keys" \
  "own.keys|hard.keys" "hard.keys|link.keys"; do
  keys=$WORK/${pair%|*} picture=$WORK/${pair#*|}
  expect_refusal "the picture $picture over the key file $keys" \
    run --seed 1 --frames 30 --every 1 --keys "$keys" --png "$picture"
  grep -qF "is the key file" "$WORK/err" || fail "$pair: $(cat "$WORK/err")"
  cmp -s "$WORK/own.keys" "$WORK/own.keys.before" || fail "$pair: the key file changed"
done
# A step the game would clamp is refused: the lab runs only frames the game runs.
for dt in 0.050001 0.1 1e308 inf; do
  expect_refusal "dt $dt" run --seed 1 --frames 10 --dt $dt
  grep -qF "at most 0.05 seconds" "$WORK/err" || fail "dt $dt: $(cat "$WORK/err")"
done
# An option given twice is refused, whichever it is.
for option in "--seed 2" "--frames 5" "--dt 0.02" "--keys random" "--every 2" "--png $WORK/twice.png" --check; do
  expect_refusal "$option twice" run --seed 1 --frames 10 --dt 0.01 --keys pilot --every 3 --png "$WORK/once.png" \
    --check $option
  grep -qF -- "${option%% *} is given twice" "$WORK/err" || fail "$option twice: $(cat "$WORK/err")"
done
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
# Every unsigned 64-bit seed is taken, and the top bit counts.
"$LAB" run --seed 18446744073709551615 --frames 50 >/dev/null || fail "the largest seed was refused"
"$LAB" run --seed 9223372036854775808 --frames 2 --png "$WORK/a.png" >/dev/null || fail "the seed 2^63 was refused"
"$LAB" run --seed 0 --frames 2 --png "$WORK/b.png" >/dev/null
cmp -s "$WORK/a.png" "$WORK/b.png" && fail "the seeds 2^63 and 0 laid out the same Gravliths"
# The longest frame the game runs is a step of its own.
"$LAB" run --seed 1 --frames 2 --dt 0.05 | grep -q '"time":0.1,' || fail "two steps of 0.05 s are not 0.1 s"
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
