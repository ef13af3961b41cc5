# The checks of the player's comforts that the desktop builds' end-to-end
# tests share: the pause and the mute of a game in play, and the pointer in
# fullscreen. Sourced after lib.sh by a test whose sound is captured into
# SOUND (the sound helpers of lib.sh).
POINTER=$(dirname "${BASH_SOURCE[0]}")/../toolkit/pointer.py

# --- Picture ---
paused_figure() { screenshot "$MAIN" "$WORK/notice.png" && probe "$WORK/notice.png" figure paused 0 1 && echo "${PROBED[0]}"; }
notice_shown() { [[ $(paused_figure) == ok ]]; }
notice_gone() { [[ $(paused_figure) != ok ]]; }
same_picture() { cmp -s <(convert "$1" rgb:-) <(convert "$2" rgb:-); }
picture_changed() { screenshot "$MAIN" "$WORK/next.png" && ! same_picture "$WORK/first.png" "$WORK/next.png"; }
# Screenshots taken one after another until one differs from the first.
picture_moves() {
  screenshot "$MAIN" "$WORK/first.png"
  poll 5 picture_changed
}
# Five screenshots one after another, each the same as the first.
picture_still() {
  local i
  screenshot "$MAIN" "$WORK/first.png"
  for i in 1 2 3 4 5; do
    screenshot "$MAIN" "$WORK/next.png"
    same_picture "$WORK/first.png" "$WORK/next.png" || return 1
  done
}
# Held over two frames, a key is read down by one of them.
two_frames() { picture_moves && picture_moves; }

# On a game in play in MAIN: P pauses, the notice shown, the picture still
# and the sound silent, also while the ship thrusts; P goes on; another
# window taking the focus pauses, and the focus coming back does not go on;
# M silences the sound while the game goes on, and M again brings it back.
check_pause_and_mute() {
  local clock
  sounding || fail "no sound in play"
  picture_moves || fail "the picture stands still in play"

  xdotool keydown Up
  hold_key_until "$MAIN" p 10 notice_shown || fail "P did not pause: $(paused_figure)"
  local paused_at
  paused_at=$(sample_count)
  picture_still || fail "the picture changed while paused"
  silent_from "$paused_at" "while paused"
  xdotool keyup Up
  hold_key_until "$MAIN" p 10 notice_gone || fail "P did not go on"
  sounding || fail "no sound after the pause"
  picture_moves || fail "the picture stands still after the pause"

  xclock >/dev/null 2>&1 &
  clock=$!
  xdotool windowfocus --sync "$(xdotool search --sync --onlyvisible --class xclock | head -n1)"
  poll 10 notice_shown || fail "losing the focus did not pause: $(paused_figure)"
  kill "$clock"
  focus_window "$MAIN"
  picture_still || fail "the game went on when the focus came back"
  hold_key_until "$MAIN" p 10 notice_gone || fail "P did not go on after the focus came back"

  hold_key_until "$MAIN" m 10 two_frames || fail "no frames while M was held"
  silent_from "$(sample_count)" "while muted"
  picture_moves || fail "the game stood still while muted"
  hold_key_until "$MAIN" m 10 two_frames || fail "no frames while M was held again"
  sounding || fail "M again brought no sound back"
}

# --- Pointer ---
pointer_is() { [[ $(python3 "$POINTER") == "$1" ]]; }
# Moves the pointer over the middle of a window and waits until it shows or
# is hidden: expect_pointer WINDOW shown|hidden WHAT.
expect_pointer() {
  window_geometry "$1"
  xdotool mousemove --sync $((WIN_X + WIN_W / 2)) $((WIN_Y + WIN_H / 2))
  poll 5 pointer_is "$2" || fail "the pointer is $(python3 "$POINTER") over the $3"
}
