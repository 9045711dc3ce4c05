#!/usr/bin/env bash
# F12 writes the 800 by 600 16-bit "screen.bmp" of the scene: background, the stars at their
# fixed places and the ship at its start. Holding Left moves the ship left in the next one.
# Usage: scene_screenshot_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/scene_lib.sh"
scene_start data

$pixels header "$workdir/screen.bmp" || exit 1
$pixels scene "$workdir/screen.bmp" "$source_dir/data" || exit 1

e2e_hold_key Left 0.3
scene_screenshot
found=$($pixels ship-x "$workdir/screen.bmp" "$source_dir/data" 504) || { echo "$found"; exit 1; }
set -- $found
if [ $# -ne 1 ] || [ "$1" -ge 364 ] || [ "$1" -le 0 ]; then
  echo "FAIL: after holding Left the ship is at x = '$found' on row 504, not once left of 364"; exit 1
fi
echo "ship moved from 364 to $1"
scene_expect_clean_exit
