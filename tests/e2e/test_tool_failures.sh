#!/usr/bin/env bash
# The lab and the picture generators never report failure as success: output
# that cannot be written, input that cannot be read and an option they do not
# know end them with one line on stderr and exit status 2, and so does a lack
# of memory; an endless line is refused in bounded memory.
source "$(dirname "$0")/lib.sh"
TOOLS=$(dirname "$LAB")

# expect_failure WHAT NEEDLE COMMAND: runs COMMAND in bash with at most 1 GB
# of address space; it must exit 2 with one line on stderr containing NEEDLE.
expect_failure() {
  local what=$1 needle=$2 command=$3 status=0
  (ulimit -v 1048576 && LAB=$LAB TOOLS=$TOOLS WORK=$WORK bash -c "$command") 2>"$WORK/err" || status=$?
  [[ $status == 2 ]] || fail "$what: exit status $status: $(head -c 300 "$WORK/err")"
  [[ $(wc -l <"$WORK/err") == 1 ]] || fail "$what: stderr is not one line: $(head -c 300 "$WORK/err")"
  grep -qF -- "$needle" "$WORK/err" || fail "$what: message does not say '$needle': $(cat "$WORK/err")"
}

mkdir "$WORK/dir"
head -c 70000 /dev/zero | tr '\0' x >"$WORK/long"
printf '0 left\n5 right\n' >"$WORK/long.keys"
cat "$WORK/long" >>"$WORK/long.keys"
printf 'laser\nfill 3\n' >"$WORK/long.synth"
cat "$WORK/long" >>"$WORK/long.synth"

while IFS='|' read -r what needle command; do
  expect_failure "$what" "$needle" "$command"
done <<'CASES'
world lines to a full disk|No space left|"$LAB" run --seed 1 --frames 10 >/dev/full
every world line to a full disk|No space left|"$LAB" run --seed 1 --frames 300 --every 1 >/dev/full
world lines to a closed output|cannot write|"$LAB" run --seed 1 --frames 10 >&-
samples to a full disk|No space left|printf 'laser\nfill 20000\n' | "$LAB" synth >/dev/full
lab picture to a full disk|No space left|"$LAB" run --seed 1 --frames 2 --png /dev/full >/dev/null
lab picture into a missing folder|cannot write PNG|"$LAB" run --seed 1 --frames 2 --png "$WORK/none/lab.png" >/dev/null
splash picture to a full disk|No space left|"$TOOLS/gravliths-splashgen" /dev/full
icons into a file's place|cannot write|touch "$WORK/icons" && "$TOOLS/gravliths-icongen" "$WORK/icons"
splash generator's unknown option|unknown option '--bogus'|cd "$WORK" && "$TOOLS/gravliths-splashgen" --bogus
icon generator's unknown option|unknown option '-h'|cd "$WORK" && "$TOOLS/gravliths-icongen" -h
splash generator's option with a line break|unknown option '-a\nb'|cd "$WORK" && "$TOOLS/gravliths-splashgen" "$(printf -- '-a\nb')"
icons into a folder with a line break in its name|cannot write '|d="$WORK/$(printf 'x\ny')" && touch "$d" && "$TOOLS/gravliths-icongen" "$d"
synth commands from a folder|cannot be read|"$LAB" synth <"$WORK/dir" >/dev/null
key file that is a folder|cannot be read|"$LAB" run --seed 1 --frames 10 --keys "$WORK/dir" >/dev/null
key file of endless zero bytes|line 1: longer than 65536 bytes|"$LAB" run --seed 1 --frames 10 --keys /dev/zero >/dev/null
key file with a long third line|line 3: longer than 65536 bytes|"$LAB" run --seed 1 --frames 10 --keys "$WORK/long.keys" >/dev/null
synth script of endless zero bytes|line 1: longer than 65536 bytes|"$LAB" synth </dev/zero >/dev/null
synth script with a long third line|line 3: longer than 65536 bytes|"$LAB" synth <"$WORK/long.synth" >/dev/null
CASES

# A line of exactly the longest length is still read.
head -c 65536 /dev/zero | tr '\0' ' ' >"$WORK/wide.keys"
printf '\n0 left\n' >>"$WORK/wide.keys"
"$LAB" run --seed 1 --frames 2 --keys "$WORK/wide.keys" >/dev/null || fail "a line of 65536 bytes was refused"
# A key file is read as the frames reach it: an endless one of valid lines,
# in a small address space, for a short run.
(ulimit -v 300000 && "$LAB" run --seed 1 --frames 10 --keys <(seq 0 1000000000000 | sed 's/$/ left/')) \
  >/dev/null 2>"$WORK/err" || fail "an endless key file was not read as the frames need it: $(head -c 300 "$WORK/err")"
# A run that fails leaves a picture that was there as it was, and leaves
# none where there was none.
printf '0 left\n5 bogus\n' >"$WORK/bad.keys"
printf 'an earlier picture' >"$WORK/kept.png"
for png in kept.png new.png; do
  "$LAB" run --seed 1 --frames 10 --keys "$WORK/bad.keys" --png "$WORK/$png" >/dev/null 2>&1 &&
    fail "a key file with an unknown key was run"
done
[[ $(cat "$WORK/kept.png") == "an earlier picture" ]] || fail "a failed run changed the picture that was there"
[[ ! -e $WORK/new.png ]] || fail "a failed run left a picture behind"

# Short of memory, the lab says so in one line and exits 2, from the smallest
# address space it loads in up to one that it runs in; it never aborts.
limit=4000
while :; do
  status=0
  (ulimit -v $limit && exec "$LAB" run --seed 1 --frames 10 --png "$WORK/small.png") >/dev/null 2>"$WORK/err" || status=$?
  ((status == 0)) && break
  if ! { ((status == 127)) && grep -q "error while loading shared libraries" "$WORK/err"; }; then
    [[ $status == 2 && $(wc -l <"$WORK/err") == 1 ]] && grep -q "memory" "$WORK/err" ||
      fail "in $limit KiB: exit status $status: $(head -c 300 "$WORK/err")"
  fi
  ((limit < 200000)) || fail "the lab did not run in $limit KiB"
  limit=$((limit + 1000))
done
echo "tool failures: ok"
