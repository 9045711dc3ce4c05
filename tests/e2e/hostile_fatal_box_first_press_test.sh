#!/usr/bin/env bash
# The fatal error's box takes the first Enter, Space or Esc, however long it is held, also a
# press made before the box had the keyboard focus and held until it had (the press then went
# to no window, and the box heard only the release): each run presses once and the program
# must end.
# Usage: hostile_fatal_box_first_press_test.sh PATH/TO/game SOURCE_DIR
set -u
source_dir=$2
fatal_game=${E2E_FATAL_GAME:-}
. "$source_dir/tests/e2e/lib.sh"
e2e_require_tools || exit 77
[ -x "$fatal_game" ] || { echo "SKIP: no fatal_game program (E2E_FATAL_GAME)"; exit 77; }
command -v xwininfo >/dev/null || { echo "SKIP: xwininfo is not installed"; exit 77; }
e2e_start_display || exit 1
workdir=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$workdir"' EXIT
root=$(xwininfo -root | awk '/Window id/ {print $4}')

# The box has the focus: one press held 50 ms.
held_focused() {
  xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null
  xdotool keydown "$1"
  sleep 0.05
  xdotool keyup "$1"
}
# The focus elsewhere as the key goes down; the box gets it while the key is held.
pressed_before_focus() {
  xdotool windowfocus --sync "$root" 2>/dev/null
  xdotool keydown "$1"
  xdotool windowfocus "$GAME_WINDOW" 2>/dev/null
  sleep 0.05
  xdotool keyup "$1"
}

for how in held_focused pressed_before_focus; do
  for key in Return space Escape; do
    e2e_start_game "$fatal_game" "$workdir"
    e2e_wait_window Brevok || { echo "FAIL: $how $key: no box named Brevok"; cat "$GAME_LOG"; exit 1; }
    $how $key
    e2e_wait_exit 10 || { echo "FAIL: $how $key: one press left the box up"; exit 1; }
    [ "$GAME_STATUS" = 0 ] || { echo "FAIL: $how $key: exit status $GAME_STATUS"; cat "$GAME_LOG"; exit 1; }
    echo "$how $key: the first press closed the box"
  done
done
echo "PASS"
