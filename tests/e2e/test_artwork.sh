#!/usr/bin/env bash
# The picture generators draw the committed splash picture and icons again,
# pixel for pixel (the encoder's bytes may differ): the build embeds the
# committed files, so a change of the drawing that reaches them comes with
# the pictures drawn anew.
source "$(dirname "$0")/lib.sh"
TOOLS=$(dirname "$LAB")
RESOURCES=$(cd "$(dirname "$0")/../../resources" && pwd)

"$TOOLS/gravliths-splashgen" "$WORK/splash.png" || fail "the splash generator failed"
"$TOOLS/gravliths-icongen" "$WORK/icons" || fail "the icon generator failed"

# The size and the pixels of a picture, of every picture an icon file holds.
pixels() { identify -format '%wx%h ' "$1" && convert "$1" -depth 8 rgba:- | md5sum; }

pictures() { (cd "$1" && find splash.png icons -type f | sort); }
[[ $(pictures "$WORK") == $(pictures "$RESOURCES") ]] ||
  fail "the generators draw other files than those committed: $(pictures "$WORK" | tr '\n' ' ')"
while IFS= read -r picture; do
  [[ $(pixels "$RESOURCES/$picture") == $(pixels "$WORK/$picture") ]] ||
    fail "$picture: the generator draws other pixels than the committed picture"
done < <(pictures "$RESOURCES")
echo "artwork: ok"
