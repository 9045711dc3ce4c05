#!/usr/bin/env bash
# The low-resolution example recorded with quick taps of Space (each shorter than a frame,
# counted by KeyPresses and GetAsyncKeyState's bit 0), F12 and Esc, then replayed fast twice on
# the dummy drivers: the frame logs are the recorded run's and each other's, and the last F12
# screenshot is the recorded one byte for byte.
# Usage: example_lowres_replay_test.sh PATH/TO/lowres SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/game_lib.sh"
. "$source_dir/tests/e2e/replay_lib.sh"

game_prepare "$source_dir/examples/lowres/data"
trap 'e2e_cleanup; rm -rf "$game_workdir" "$replays"' EXIT
e2e_require_tools || exit 77
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
e2e_start_display || exit 1
e2e_start_game "$game" "$game_workdir" VORNEL_RECORD="$replays/session.vrec" VORNEL_FRAME_LOG="$replays/session.frames"
e2e_wait_window lowres || fail "no window titled lowres"
xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null
game_shot
xdotool key --delay 100 $(printf 'space %.0s' $(seq 8))
rm -f "$game_workdir/screen.bmp"
e2e_press_until "$E2E_DEADLINE" F12 test -f "$game_workdir/screen.bmp" || fail "F12 wrote no screen.bmp"
game_quit
echo "recorded: $(wc -l <"$replays/session.frames") frames, $(stat -c %s "$replays/session.vrec") bytes"

replay_twice_same "$game" "$source_dir/examples/lowres/data" "$replays/session.vrec" "$replays/session.frames" "$game_workdir/screen.bmp"
echo "PASS"
