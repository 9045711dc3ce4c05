#!/usr/bin/env bash
# F12 writes the 800 by 600 16-bit "screen.bmp" of the scene: background, the stars at their
# fixed places and the ship at its start. Holding Left moves the ship left in the next one.
# Usage: scene_screenshot_test.sh PATH/TO/game SOURCE_DIR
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
cp -r "$source_dir/data" "$workdir/"
e2e_start_game "$game" "$workdir"
e2e_wait_window game 10 || { echo "FAIL: no window"; cat "$GAME_LOG"; exit 1; }
xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null

scene_wait_first_screenshot "$workdir" || { echo "FAIL: F12 wrote no screen.bmp"; cat "$GAME_LOG"; exit 1; }
$pixels header "$workdir/screen.bmp" || exit 1
$pixels scene "$workdir/screen.bmp" "$source_dir/data" || exit 1
cp "$workdir/screen.bmp" "$workdir/first.bmp"

e2e_hold_key Left 0.3
rm -f "$workdir/screen.bmp"
e2e_hold_key F12 0.15
sleep 0.1
[ -f "$workdir/screen.bmp" ] || { echo "FAIL: the second F12 wrote no screen.bmp"; exit 1; }
found=$($pixels ship-x "$workdir/screen.bmp" "$source_dir/data" 504) || { echo "$found"; exit 1; }
set -- $found
if [ $# -ne 1 ] || [ "$1" -ge 364 ] || [ "$1" -le 0 ]; then
  echo "FAIL: after holding Left the ship is at x = '$found' on row 504, not once left of 364"; exit 1
fi
echo "ship moved from 364 to $1"

scene_expect_clean_exit || exit 1
echo "PASS"
