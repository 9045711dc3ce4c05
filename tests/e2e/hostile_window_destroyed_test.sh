#!/usr/bin/env bash
# Another program destroys the window (xdotool windowclose, as a window manager's kill does):
# the program takes it as the window's destruction, tears down as after Esc and ends with
# status 0, with no X error and, in the sanitizer build, no report.
# Usage: hostile_window_destroyed_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/scene_lib.sh"
scene_start data

xdotool windowclose "$GAME_WINDOW" || { echo "FAIL: xdotool could not destroy the window"; exit 1; }
e2e_wait_exit || { echo "FAIL: still running after its window was destroyed"; cat "$GAME_LOG"; exit 1; }
if grep -qE 'X Error|ERROR: (AddressSanitizer|LeakSanitizer)|runtime error|SUMMARY: ' "$GAME_LOG"; then
  echo "FAIL: the program reported:"; cat "$GAME_LOG"; exit 1
fi
[ "$GAME_STATUS" = 0 ] || { echo "FAIL: exit status $GAME_STATUS"; cat "$GAME_LOG"; exit 1; }
echo "PASS"
