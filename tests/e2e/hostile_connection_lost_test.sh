#!/usr/bin/env bash
# The display's connection is cut from outside (xdotool windowkill, as xkill does) while F12 is
# held: the program takes it as the loss of its window, tears down and ends, saying so in one
# line and nothing from Xlib; no screenshot is left half written, under its own name or a
# temporary one, and, in the sanitizer build, nothing is reported.
# Usage: hostile_connection_lost_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/scene_lib.sh"
scene_start data

xdotool keydown F12
e2e_wait_for "$E2E_DEADLINE" test -f "$workdir/screen.bmp" || { echo "FAIL: F12 wrote no screen.bmp"; exit 1; }
xdotool windowkill "$GAME_WINDOW" || { echo "FAIL: xdotool could not cut the connection"; exit 1; }
xdotool keyup F12 2>/dev/null
e2e_wait_exit || { echo "FAIL: still running after its connection was cut"; cat "$GAME_LOG"; exit 1; }
if grep -qE 'XIO|X connection|ERROR: (AddressSanitizer|LeakSanitizer)|runtime error|SUMMARY: ' "$GAME_LOG"; then
  echo "FAIL: the program reported:"; cat "$GAME_LOG"; exit 1
fi
lines=$(grep -c . "$GAME_LOG")
grep -q 'connection to the display was lost' "$GAME_LOG" && [ "$lines" = 1 ] ||
  { echo "FAIL: not the one line about the display, but:"; cat "$GAME_LOG"; exit 1; }
leftover=$(cd "$workdir" && ls | grep -v '^data$' | grep -v '^screen\.bmp$')
[ -z "$leftover" ] || { echo "FAIL: left behind: $leftover"; exit 1; }
size=$(stat -c %s "$workdir/screen.bmp")
[ "$size" = 960054 ] || { echo "FAIL: screen.bmp is $size bytes, not a whole picture"; exit 1; }
echo "PASS (status $GAME_STATUS)"
