#!/usr/bin/env bash
# The arena played as a person would: its 640x480 screen, Esc for its pause menu (the program
# goes on), Alt+Enter in the menu switches the screen without choosing its item, Esc again
# plays on; Down and Enter choose Quit, and the exit handler writes the table into the save
# folder below XDG_DATA_HOME. A second run ended by SIGTERM once a second has scored keeps its
# score there.
# Usage: example_arena_test.sh PATH/TO/arena SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/game_lib.sh"
e2e_require_tools || exit 77
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
command -v xwininfo >/dev/null || { echo "SKIP: xwininfo is not installed"; exit 77; }

game_prepare "$source_dir/examples/arena/data"
home=$game_workdir/home
scores=$home/arena/scores.txt
e2e_start_display || exit 1

# Frames run once F12 writes a screenshot: the screen mode is set by then, and the window is
# focused again for the keys that come as messages.
start() {
  e2e_start_game "$game" "$game_workdir" XDG_DATA_HOME="$home"
  e2e_wait_window arena || fail "no window titled arena"
  xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null
  game_shot
  e2e_wait_window arena || fail "no window titled arena once it runs"
  xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null
}
paused() { pixel_is 150 330 20 24 48 && pixel_is 225 250 70 90 180; }  # the panel, Resume chosen
quit_chosen() { pixel_is 225 298 70 90 180; }
playing() { ! pixel_is 150 330 20 24 48; }
# The keyboard's focus given to the window afresh (from the root window and back): switching the
# screen with Alt+Enter maps the window anew, and without a window manager nobody hands it the
# focus again.
root=$(xwininfo -root 2>/dev/null | awk '/Window id/ {print $4}')
refocus() {
  [ -n "$root" ] && xdotool windowfocus --sync "$root" 2>/dev/null
  xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null
}
press() { refocus; e2e_hold_key "$1"; }
scores_lines() { [ -f "$scores" ] && wc -l <"$scores"; }
# The score's text, as the pixels of the top left that are not the background.
score_ink() { $screen differ "$shot" 8 8 16 8 4 90 20; }
# Screenshots until the score shown is no longer the one shown at the start (0): a second of
# the round survived.
wait_score() {
  local first
  first=$(score_ink)
  score_moved() { [ "$(score_ink)" != "$first" ]; }
  game_shot_until score_moved || fail "the score never moved"
}
screen_size() { python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(); print(*struct.unpack_from('<ii', d, 18))" "$shot"; }

start
[ "$(screen_size)" = "640 480" ] || fail "the screen is $(screen_size), not 640 480"
playing || fail "a menu at the start"
# The first enemy comes after 3 s of play and needs about 2.7 s more to reach the ship: the
# menu is used well within that, its pauses stopping the round's time.
e2e_hold_key Escape
game_shot_until paused || fail "Esc showed no pause menu"
e2e_game_running || fail "Esc ended the program"

xdotool keydown alt keydown Return
sleep 0.15
xdotool keyup Return keyup alt
game_shot
paused || fail "Alt+Enter chose the menu's item"

press Escape
game_shot_until playing || fail "Esc again did not play on"
press Escape
game_shot_until paused || fail "no pause menu the second time"
press Down
game_shot_until quit_chosen || fail "Down did not choose Quit"
press Return
e2e_wait_exit || fail "Quit did not end the program"
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
# The round is seconds short: it scored nothing, or a point a second, each kept as "N -".
[ -f "$scores" ] || fail "the exit handler wrote no table"
first=$(scores_lines)
[ "$first" -le 1 ] || fail "a table of more than the one round: $(cat "$scores")"
table_is_kept() { [ "$(grep -Ecv '^[0-9]+ -$' "$scores")" = 0 ]; }
table_is_kept || fail "the table reads '$(cat "$scores")'"

start
wait_score
kill -TERM "$GAME_PID"
e2e_wait_exit || fail "SIGTERM did not end the program"
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after SIGTERM"
# A second survived (or more: a round that ended is being named, and that score counts too).
[ "$(scores_lines)" = $((first + 1)) ] || fail "the second run's score is not beside the first's: $(cat "$scores")"
table_is_kept || fail "the table reads '$(cat "$scores")'"
echo "PASS"
