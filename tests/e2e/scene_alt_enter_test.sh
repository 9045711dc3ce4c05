#!/usr/bin/env bash
# Alt+Enter puts the full-screen scene in a window of the screen's own size (the largest whole
# multiple that fits the 1024x768 display), which shows the screen pixel for pixel, and back;
# the program goes on drawing the same screen through both.
# Usage: scene_alt_enter_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/scene_lib.sh"
scene_start data

# Waits until the window has the given size.
window_size() { xdotool getwindowgeometry "$GAME_WINDOW" 2>/dev/null | sed -n 's/.*Geometry: //p'; }
size_is_wanted() { [ "$(window_size)" = "$want" ]; }
wait_size() {
  want=$1
  e2e_wait_for "$E2E_DEADLINE" size_is_wanted \
    || { echo "FAIL: the window is '$(window_size)', not $want"; cat "$GAME_LOG"; exit 1; }
}

switch() {
  xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null
  xdotool keydown alt keydown Return
  sleep 0.15
  xdotool keyup Return keyup alt
}

wait_size 1024x768
switch
wait_size 800x600
scene_screenshot
$pixels header "$workdir/screen.bmp" || exit 1
$pixels scene "$workdir/screen.bmp" "$source_dir/data" || exit 1
import -window "$GAME_WINDOW" -depth 8 "$workdir/window.ppm" || { echo "FAIL: no capture of the window"; exit 1; }
$pixels shown "$workdir/screen.bmp" "$workdir/window.ppm" || exit 1

switch
wait_size 1024x768
scene_screenshot
$pixels scene "$workdir/screen.bmp" "$source_dir/data" || exit 1
scene_expect_clean_exit
