#!/usr/bin/env bash
# F12 writes the 800 by 600 16-bit "screen.bmp" of the scene: background, the stars at their
# fixed places and the ship at its start. Holding Left moves the ship left.
# Usage: scene_screenshot_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/scene_lib.sh"
scene_start data

$pixels header "$workdir/screen.bmp" || exit 1
$pixels scene "$workdir/screen.bmp" "$source_dir/data" || exit 1

# Left held (and kept held while F12 takes each screenshot) until a screenshot shows the ship
# moved: it is found once on its row, left of where it started.
ship_moved() {
  scene_screenshot
  found=$($pixels ship-x "$workdir/screen.bmp" "$source_dir/data" 504) || { echo "$found"; exit 1; }
  set -- $found
  [ $# -eq 1 ] && [ "$1" -lt 364 ]
}
found=
xdotool keydown Left
sleep 0.1
e2e_wait_for "$E2E_DEADLINE" ship_moved
moved=$?
xdotool keyup Left
[ $moved = 0 ] || { echo "FAIL: with Left held the ship is at x = '$found' on row 504, not once left of 364"; exit 1; }
echo "ship moved from 364 to $found"
scene_expect_clean_exit
