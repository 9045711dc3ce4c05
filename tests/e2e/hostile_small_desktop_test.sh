#!/usr/bin/env bash
# A desktop smaller than the screen (640x480 against 800x600), with no window manager: full
# screen shows the whole screen shrunk into the display, and Alt+Enter makes a window that fits
# the desktop, wholly on it, showing the whole screen; Alt+Enter again goes back.
# Usage: hostile_small_desktop_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/scene_lib.sh"
E2E_SCREEN=640x480 scene_start data

geometry() { xdotool getwindowgeometry "$GAME_WINDOW" 2>/dev/null | tr -s ' \n' ' '; }
is_at() { [ "$(geometry)" = "Window $GAME_WINDOW Position: $1 (screen: 0) Geometry: $2 " ]; }
wait_at() { want_at=$1 want_size=$2; e2e_wait_for "$E2E_DEADLINE" is_at "$1" "$2" || { echo "FAIL: the window is '$(geometry)', not $2 at $1"; exit 1; }; }
whole_screen_shown() {
  scene_screenshot
  import -window root -depth 8 "$workdir/display.ppm" || { echo "FAIL: no capture of the display"; exit 1; }
  $pixels shown-in "$workdir/screen.bmp" "$workdir/display.ppm" 0 0 640 480 || { echo "FAIL: $1"; exit 1; }
}
switch() {
  xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null
  xdotool keydown alt keydown Return
  sleep 0.15
  xdotool keyup Return keyup alt
}

wait_at 0,0 640x480
whole_screen_shown "in full screen"
switch
wait_at 0,0 640x480
whole_screen_shown "in a window"
switch
wait_at 0,0 640x480
scene_expect_clean_exit
