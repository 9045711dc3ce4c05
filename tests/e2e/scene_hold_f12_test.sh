#!/usr/bin/env bash
# While F12 is held "screen.bmp" is written again after every frame; once it is released no
# more is written.
# Usage: scene_hold_f12_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/scene_lib.sh"
scene_start data

xdotool keydown F12
sleep 0.2
for round in 1 2 3; do
  rm -f "$workdir/screen.bmp"
  sleep 0.15
  if [ ! -f "$workdir/screen.bmp" ]; then
    xdotool keyup F12
    echo "FAIL: round $round: no new screen.bmp while F12 is held"; exit 1
  fi
done
xdotool keyup F12
sleep 0.2
$pixels header "$workdir/screen.bmp" || exit 1

rm -f "$workdir/screen.bmp"
sleep 0.3
[ ! -e "$workdir/screen.bmp" ] || { echo "FAIL: screen.bmp written with F12 released"; exit 1; }
scene_expect_clean_exit
