#!/usr/bin/env bash
# The splash screen: centred at 960 x 540, always on top, showing the title
# picture and the title line; it goes by itself after about 3 s and the game
# window follows; Space, Esc and a left click (on the button's release) end
# it at once, other keys and buttons do not, and a key that ended it does
# nothing in the game while it is still held.
source "$(dirname "$0")/lib.sh"
PICTURE="$(dirname "$0")/../../resources/splash.png"
start_x 1920x1080

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The splash's timer, counted from its start, which comes after the game's.
TimerMs=3000
# Whether the splash, gone at GONE, went by the key or click sent at SENT and
# not by its timer: either before the timer could have ended it (it starts
# after the game, launched at LAUNCHED), or, on a machine so busy that the
# splash came late, within a second of the key.
went_by_key() {
  local launched=$1 sent=$2 gone=$3
  ((gone < launched + TimerMs || gone - sent <= 1000))
}
# Whether the splash, gone at GONE, may have gone by its timer: not before
# TimerMs after the game was launched at LAUNCHED.
went_by_timer() { (($2 >= $1 + TimerMs)); }

# The splash has drawn its title line; a screenshot of it is in FILE.
splash_drawn() {
  screenshot "$SPLASH" "$1" 2>/dev/null && probe "$1" $SPLASH_TITLE_LINE && read -r _ count <<<"${PROBED[0]}" &&
    ((count > 300))
}

# Waits for the splash to go and the game window to come (with its icon when
# asked), and checks the game lives on; prints how long the splash stayed
# after the given moment.
expect_game_after_splash() {
  local since=$1 timeout=$2
  wait_window_gone "$SPLASH" "$timeout" || fail "$CASE: the splash stayed"
  echo $(($(now_ms) - since))
  MAIN=$(wait_window "$MAIN_NAME" 5) || fail "$CASE: the game window did not follow"
  if [[ ${3:-} == icon ]]; then
    [[ $(xprop -id "$MAIN" _NET_WM_ICON) == *"Icon (128 x 128)"* ]] || fail "the game window has no icon"
  fi
  # It runs: its frames come, the score line among them.
  poll 10 lit_in "$MAIN" "$WORK/main.png" 20x34+38+20 5 || fail "$CASE: the game window shows nothing"
  kill -0 "$GAME_PID" 2>/dev/null || fail "$CASE: the game ended"
  kill "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=
}

# Appearance, then the timer.
CASE=timer
launched=$(now_ms)
start_game_splash
shown=$(now_ms)
window_geometry "$SPLASH"
[[ $WIN_W == 960 && $WIN_H == 540 ]] || fail "splash is ${WIN_W}x${WIN_H}, not 960x540"
[[ $WIN_X == 480 && $WIN_Y == 270 ]] || fail "splash at $WIN_X,$WIN_Y, not centred at 480,270"
[[ $(xprop -id "$SPLASH" _NET_WM_STATE) == *_NET_WM_STATE_ABOVE* ]] || fail "splash is not kept on top"
poll 5 splash_drawn "$WORK/splash.png" || true  # the checks below say what is missing

# The title line, centred in its box.
probe "$WORK/splash.png" $SPLASH_TITLE_LINE
read -r box count <<<"${PROBED[0]}"
[[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no title line in the splash"
read -r tw th tx ty <<<"${BASH_REMATCH[*]:1}"
((count > 300)) || fail "title line has only $count pixels of its colour"
centre=$((20 + tx + tw / 2))
((centre >= 477 && centre <= 483)) || fail "title line centred at x=$centre, not 480"
((tw > 150 && th >= 12)) || fail "title line is only ${tw}x${th}"

# The picture: the screenshot above the title line matches the picture
# scaled to 960 x 540 (959.5 wide when its aspect ratio is kept, from 0.25:
# both edges round outwards).
convert "$PICTURE" -resize 960x540\! -crop 960x480+0+0 +repage "$WORK/expected.png"
convert "$WORK/splash.png" -crop 960x480+0+0 +repage "$WORK/shown.png"
rmse=$({ compare -metric RMSE "$WORK/expected.png" "$WORK/shown.png" null: 2>&1 || true; } | sed -E 's/.*\((.*)\).*/\1/')
awk -v e="$rmse" 'BEGIN { exit !(e < 0.03) }' || fail "the picture shown differs from the title picture (RMSE $rmse)"

stayed=$(expect_game_after_splash "$shown" 6 icon)
went_by_timer "$launched" $((shown + stayed)) && ((stayed <= 4500)) ||
  fail "timer: the splash stayed $stayed ms, not about 3000"

# Space, Esc and a left click end it at once; A and the right button do not.
# The left button counts on its release: held down, it leaves the splash up.
xdotool mousemove 960 540
for CASE in space Escape click a right-click; do
  launched=$(now_ms)
  start_game_splash
  shown=$(now_ms)
  poll 5 splash_drawn "$WORK/ready.png" || fail "$CASE: the splash drew nothing"
  case $CASE in
    click)
      xdotool mousedown 1
      sleep 0.4
      xwininfo -id "$SPLASH" | grep -q IsViewable || fail "the left button's press dismissed the splash"
      sent=$(now_ms)
      xdotool mouseup 1
      ;;
    right-click) sent=$(now_ms) && xdotool click 3 ;;
    *) sent=$(now_ms) && xdotool key "$CASE" ;;
  esac
  # A key or button that does not dismiss leaves the splash to its timer.
  if [[ $CASE == a || $CASE == right-click ]]; then
    stayed=$(expect_game_after_splash "$shown" 6)
    went_by_timer "$launched" $((shown + stayed)) ||
      fail "$CASE dismissed the splash $((shown + stayed - launched)) ms after the game started"
  else
    stayed=$(expect_game_after_splash "$sent" 6)
    went_by_key "$launched" "$sent" $((sent + stayed)) ||
      fail "$CASE took $stayed ms to dismiss the splash, $((sent + stayed - launched)) ms after the game started"
  fi
done

# A dismissing key held on: the splash goes at once all the same, and the
# game window that follows does not take the key until it is let go. Held
# until the title shows (after the intro, past the keyboard's repeat delay of
# 660 ms), Esc has not closed the game and Space has not started one; let go,
# Esc pressed again ends the game.
for CASE in Escape space; do
  launched=$(now_ms)
  start_game_splash
  poll 5 splash_drawn "$WORK/ready.png" || fail "$CASE held: the splash drew nothing"
  sent=$(now_ms)
  xdotool keydown "$CASE"
  wait_window_gone "$SPLASH" 5 || fail "$CASE held: the splash stayed"
  gone=$(now_ms)
  went_by_key "$launched" "$sent" "$gone" || fail "$CASE held: the splash took $((gone - sent)) ms to go"
  MAIN=$(wait_window "$MAIN_NAME" 5) || fail "$CASE held: the game window did not follow"
  expect_title "$MAIN" "$CASE held"
  kill -0 "$GAME_PID" 2>/dev/null || fail "$CASE held: the game ended"
  xdotool keyup "$CASE"
  end_game_with_esc "$MAIN" 10
  [[ $EXIT_STATUS == 0 ]] || fail "$CASE held, then Esc: exit status $EXIT_STATUS"
done

# Esc let go as soon as the game window is there, before X repeats it on a
# machine that is not too busy: once the game has run on (its title comes
# after the intro), Esc pressed again ends it.
CASE="Esc let go at once"
start_game_splash
poll 5 splash_drawn "$WORK/ready.png" || fail "$CASE: the splash drew nothing"
xdotool keydown Escape
MAIN=$(wait_window "$MAIN_NAME" 5) || fail "$CASE: the game window did not follow"
xdotool keyup Escape
expect_title "$MAIN" "$CASE"
end_game_with_esc "$MAIN" 10
[[ $EXIT_STATUS == 0 ]] || fail "$CASE, then Esc: exit status $EXIT_STATUS"
echo "splash: ok"
