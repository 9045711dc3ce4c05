#!/usr/bin/env bash
# Without a data directory the program runs on: the sheets stay empty, so the screen shows only
# the background and the rate text, and Esc ends it with status 0.
# Usage: scene_no_data_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/lib.sh"
. "$source_dir/tests/e2e/scene_lib.sh"
e2e_require_tools || exit 77
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
pixels="python3 $source_dir/tests/e2e/scene_pixels.py"
e2e_start_display || exit 1

workdir=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$workdir"' EXIT
e2e_start_game "$game" "$workdir"
e2e_wait_window game 10 || { echo "FAIL: no window"; cat "$GAME_LOG"; exit 1; }
xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null

scene_wait_first_screenshot "$workdir" || { echo "FAIL: F12 wrote no screen.bmp"; cat "$GAME_LOG"; exit 1; }
sleep 0.3
kill -0 "$GAME_PID" 2>/dev/null || { echo "FAIL: the program ended without data/"; cat "$GAME_LOG"; exit 1; }
rm -f "$workdir/screen.bmp"
e2e_hold_key F12 0.15
sleep 0.1
[ -f "$workdir/screen.bmp" ] || { echo "FAIL: F12 wrote no screen.bmp"; exit 1; }
$pixels header "$workdir/screen.bmp" || exit 1
$pixels bare "$workdir/screen.bmp" || exit 1

scene_expect_clean_exit || exit 1
echo "PASS"
