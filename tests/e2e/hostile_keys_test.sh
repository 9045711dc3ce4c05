#!/usr/bin/env bash
# Keys and focus as the platform gives them. With NumLock off the keypad's arrows are the arrow
# keys (KP_Left moves the ship); with it on they are digits and move nothing. After the window
# is unmapped and mapped again by someone else, with no window manager to give it the focus,
# it takes the focus itself: Esc, pressed with nothing else done, ends the program.
# Usage: hostile_keys_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/scene_lib.sh"
scene_start data

scene_hold_until_ship_left_of KP_Left 364 \
  || { echo "FAIL: with NumLock off and KP_Left held the ship is at x = '$ship_x', not left of 364"; exit 1; }
before=$(scene_ship_x) || { echo "FAIL: no ship on its row"; exit 1; }
echo "NumLock off: KP_Left moved the ship from 364 to $before"

xdotool key Num_Lock
e2e_hold_key KP_Left 1
after=$(scene_ship_x) || { echo "FAIL: no ship on its row"; exit 1; }
xdotool key Num_Lock
[ "$after" = "$before" ] || { echo "FAIL: with NumLock on KP_Left (the digit 4) moved the ship from $before to $after"; exit 1; }
echo "NumLock on: the ship stayed at $after"

xdotool windowunmap --sync "$GAME_WINDOW" && xdotool windowmap --sync "$GAME_WINDOW" \
  || { echo "FAIL: xdotool could not unmap and map the window"; exit 1; }
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$GAME_WINDOW" ]; }
e2e_wait_for "$E2E_DEADLINE" focused \
  || { echo "FAIL: the focus is on '$(xdotool getwindowfocus 2>&1)', not the window mapped again"; exit 1; }
e2e_quit_with_escape || { echo "FAIL: Esc does nothing after the window was mapped again"; exit 1; }
[ "$GAME_STATUS" = 0 ] || { echo "FAIL: exit status $GAME_STATUS"; cat "$GAME_LOG"; exit 1; }
echo "PASS"
