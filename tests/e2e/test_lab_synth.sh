#!/usr/bin/env bash
# gravliths-lab synth: commands in, one sample per line out; the first bad
# line ends it with status 2 and a message naming the line, after the samples
# of the lines before it and nothing else.
source "$(dirname "$0")/lib.sh"

synth() {
  local status=0
  printf '%s\n' "$@" | "$LAB" synth >"$WORK/out" 2>"$WORK/err" || status=$?
  SYNTH_STATUS=$status
  SYNTH_OUT=$(tr '\n' ' ' <"$WORK/out")
}

synth laser "fill 10"
[[ $SYNTH_STATUS == 0 && $SYNTH_OUT == "7840 7831 7821 7812 7802 7793 7784 7774 7765 -7756 " ]] ||
  fail "laser: status $SYNTH_STATUS, samples $SYNTH_OUT"

# Blank lines and comments are skipped; thrust counts from each fill's start.
synth "# thrust" "attract 0" "" "alive 1" "thrusting 1" "fill 3" "   " "fill 2"
[[ $SYNTH_OUT == "-4079 0 0 -2820 0 " ]] || fail "thrust: $SYNTH_OUT"

# beat inverts the toggle first: 58 Hz, then 49 Hz.
synth beat "fill 3"
[[ $SYNTH_OUT == "-12467 -12324 -12180 " ]] || fail "first beat: $SYNTH_OUT"
synth beat beat "fill 3"
[[ $SYNTH_OUT == "-12488 -12365 -12242 " ]] || fail "second beat: $SYNTH_OUT"

for bad in "fill" "fill 2.5" "fill 99999999999" "thrusting yes" "explosion saucer" "laser now" "noise 1"; do
  synth laser "fill 2" "$bad" "fill 3"
  [[ $SYNTH_STATUS == 2 ]] || fail "'$bad': status $SYNTH_STATUS"
  [[ $SYNTH_OUT == "7840 7831 " ]] || fail "'$bad': output $SYNTH_OUT"
  grep -q "line 3" "$WORK/err" || fail "'$bad': message does not name line 3: $(cat "$WORK/err")"
done
echo "lab synth: ok"
