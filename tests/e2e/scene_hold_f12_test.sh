#!/usr/bin/env bash
# While F12 is held "screen.bmp" is written again after every frame; once it is released no
# more is written.
# Usage: scene_hold_f12_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/scene_lib.sh"
scene_start data

shot=$workdir/screen.bmp
xdotool keydown F12
for round in 1 2 3; do
  rm -f "$shot"
  if ! e2e_wait_for "$E2E_DEADLINE" test -f "$shot"; then
    xdotool keyup F12
    echo "FAIL: round $round: no new screen.bmp while F12 is held"; exit 1
  fi
done
xdotool keyup F12
$pixels header "$shot" || exit 1

# Once it is released no more is written.
scene_wait_writes_end || { echo "FAIL: screen.bmp still written 30 s after F12 was released"; exit 1; }
scene_screenshot  # it did run frames, and F12 still works
scene_expect_clean_exit
