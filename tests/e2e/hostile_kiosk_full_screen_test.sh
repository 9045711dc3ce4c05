#!/usr/bin/env bash
# Full screen on a desktop larger than the window's first size, with no window manager (a
# kiosk, a bare X session): the window covers the whole 1920x1080 display and shows the whole
# screen, scaled with its aspect kept. Resized from outside to 4000x3000 and to 8000x8000, it
# covers the display again, the whole screen still in sight, and the program's memory stays
# bounded (no picture of the window's outside size).
# Usage: hostile_kiosk_full_screen_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/scene_lib.sh"
E2E_SCREEN=1920x1080 scene_start data

geometry() { xdotool getwindowgeometry "$GAME_WINDOW" 2>/dev/null | tr -s ' \n' ' '; }
covers_display() { [ "$(geometry)" = "Window $GAME_WINDOW Position: 0,0 (screen: 0) Geometry: 1920x1080 " ]; }
whole_screen_shown() {  # WHEN: the display shows the screen scaled into 1440x1080 at 240,0
  scene_screenshot
  import -window root -depth 8 "$workdir/display.ppm" || { echo "FAIL: no capture of the display"; exit 1; }
  $pixels shown-in "$workdir/screen.bmp" "$workdir/display.ppm" 240 0 1440 1080 || { echo "FAIL: $1"; exit 1; }
}
resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$GAME_PID/status"; }

e2e_wait_for "$E2E_DEADLINE" covers_display || { echo "FAIL: the window is '$(geometry)'"; exit 1; }
whole_screen_shown "at start"
start_kb=$(resident_kb)
for size in "4000 3000" "8000 8000"; do
  xdotool windowsize "$GAME_WINDOW" $size
  # Seen resized first, then covering the display again.
  e2e_wait_for "$E2E_DEADLINE" covers_display || { echo "FAIL: after a resize to $size the window is '$(geometry)'"; exit 1; }
  whole_screen_shown "after a resize to $size"
  kb=$(resident_kb)
  # The display's own picture is 8 MB; one of 8000x8000 would be 256 MB.
  [ "$kb" -lt $((start_kb + 65536)) ] || { echo "FAIL: $kb kB resident after a resize to $size, $start_kb at start"; exit 1; }
  echo "resized to $size: covers the display again, $kb kB resident ($start_kb at start)"
done
scene_expect_clean_exit
