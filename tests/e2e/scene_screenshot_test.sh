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

# Left held until a screenshot shows the ship moved: found once on its row, left of its start.
scene_hold_until_ship_left_of Left 364 \
  || { echo "FAIL: with Left held the ship is at x = '$ship_x' on row 504, not once left of 364"; exit 1; }
echo "ship moved from 364 to $ship_x"
scene_expect_clean_exit
