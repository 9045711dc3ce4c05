#!/usr/bin/env bash
# The panel recorded as a person uses it (hover, clicks that sound, the looping tone started,
# re-tuned and stopped, a double click, text typed into the field and Backspace, F12, the Quit
# button), then replayed fast twice on the dummy drivers: the frame logs are the recorded
# run's and each other's, and the screenshot F12 wrote last is the recorded run's byte for byte.
# Usage: example_panel_replay_test.sh PATH/TO/panel SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/game_lib.sh"
. "$source_dir/tests/e2e/replay_lib.sh"

game_prepare "$source_dir/examples/panel/data"
trap 'e2e_cleanup; rm -rf "$game_workdir" "$replays"' EXIT
game_start "$game" "$game_workdir" VORNEL_RECORD="$replays/session.vrec" VORNEL_FRAME_LOG="$replays/session.frames"

game_move 314 138
game_shot_until pixel_is 222 138 255 200 0 || fail "no highlight around Right"
game_click 114 138
game_click 314 138
game_click 514 138
game_shot_until pixel_is 610 224 40 230 60 || fail "the tone lamp stays dark"
game_click 514 138 3
game_click 514 138
game_shot_until pixel_is 610 224 30 60 30 || fail "the tone lamp stays lit"
game_click 84 340 1 2
game_click 300 336
game_shot_until pixel_is 178 336 255 200 0 || fail "the field shows no focus"
xdotool type --delay 120 "Replay"
xdotool key --delay 120 BackSpace Return
rm -f "$game_workdir/screen.bmp"
e2e_press_until "$E2E_DEADLINE" F12 test -f "$game_workdir/screen.bmp" || fail "F12 wrote no screen.bmp"
game_click 700 138
e2e_wait_exit 20 || fail "still running after Quit"
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
echo "recorded: $(wc -l <"$replays/session.frames") frames, $(stat -c %s "$replays/session.vrec") bytes"

replay_twice_same "$game" "$source_dir/examples/panel/data" "$replays/session.vrec" "$replays/session.frames" "$game_workdir/screen.bmp"
echo "PASS"
