#!/usr/bin/env bash
# The arena recorded as a person plays it (the ship moved and firing, the pause menu, Quit
# with the exit handler keeping the score), with a score kept from an earlier run in its save
# folder; then replayed fast twice on the dummy drivers: the frame logs are the recorded run's
# and each other's, the last F12 screenshot is the recorded one byte for byte, and the replays
# leave the player's scores as they were.
# Usage: example_arena_replay_test.sh PATH/TO/arena SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/game_lib.sh"
. "$source_dir/tests/e2e/replay_lib.sh"
e2e_require_tools || exit 77
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }

game_prepare "$source_dir/examples/arena/data"
trap 'e2e_cleanup; rm -rf "$game_workdir" "$replays"' EXIT
home=$game_workdir/home
scores=$home/arena/scores.txt
mkdir -p "$home/arena"
echo "4321 -" >"$scores"
e2e_start_display || exit 1
e2e_start_game "$game" "$game_workdir" XDG_DATA_HOME="$home" VORNEL_RECORD="$replays/session.vrec" \
  VORNEL_FRAME_LOG="$replays/session.frames"
e2e_wait_window arena || fail "no window titled arena"
xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null
game_shot
e2e_wait_window arena || fail "no window titled arena once it runs"
xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null

paused() { pixel_is 150 330 20 24 48 && pixel_is 225 250 70 90 180; }
quit_chosen() { pixel_is 225 298 70 90 180; }
# The score's text, as the pixels of the top left that are not the background: a second of the
# round has passed (a score to keep) once it is no longer the first one shown.
score_ink() { $screen differ "$shot" 8 8 16 8 4 90 20; }
first_ink=$(score_ink)
score_moved() { [ "$(score_ink)" != "$first_ink" ]; }
xdotool keydown Left keydown space
sleep 0.3
xdotool keyup Left keyup space
e2e_hold_key Up 0.2
game_shot_until score_moved || fail "the score never moved"
e2e_hold_key Escape
game_shot_until paused || fail "Esc showed no pause menu"
e2e_hold_key Down
game_shot_until quit_chosen || fail "Down did not choose Quit"
rm -f "$game_workdir/screen.bmp"
e2e_press_until "$E2E_DEADLINE" F12 test -f "$game_workdir/screen.bmp" || fail "F12 wrote no screen.bmp"
e2e_hold_key Return
e2e_wait_exit || fail "Quit did not end the program"
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
[ "$(wc -l <"$scores")" = 2 ] || fail "the recorded run kept no score beside the old one: $(cat "$scores")"
cp "$scores" "$replays/scores.after"
echo "recorded: $(wc -l <"$replays/session.frames") frames, $(stat -c %s "$replays/session.vrec") bytes"

for n in 1 2; do
  replay_fast "replay$n" "$game" "$source_dir/examples/arena/data" "$replays/session.vrec" XDG_DATA_HOME="$home"
  replay_expect_same "replay$n" "$replays/session.frames" "$game_workdir/screen.bmp"
  cmp -s "$scores" "$replays/scores.after" || fail "replay $n changed the player's scores: $(cat "$scores")"
done
cmp "$replays/replay1/frames" "$replays/replay2/frames" || fail "the replays' frame logs differ"
echo "PASS"
