#!/usr/bin/env bash
# Alt+Enter switches the screen without the game reading Enter held (GetAsyncKeyState), also
# while Enter stays down after Alt is let go; Enter alone is read. The game (E2E_ENTER_GAME)
# ends as soon as it reads Enter held.
# Usage: hostile_alt_enter_key_state_test.sh PATH/TO/game SOURCE_DIR
set -u
source_dir=$2
enter_game=${E2E_ENTER_GAME:-}
. "$source_dir/tests/e2e/lib.sh"
e2e_require_tools || exit 77
[ -x "$enter_game" ] || { echo "SKIP: no enter_game program (E2E_ENTER_GAME)"; exit 77; }
e2e_start_display || exit 1
workdir=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$workdir"' EXIT

window_size() { xdotool getwindowgeometry "$GAME_WINDOW" 2>/dev/null | sed -n 's/.*Geometry: //p'; }
size_is() { [ "$(window_size)" = "$1" ]; }

e2e_start_game "$enter_game" "$workdir"
e2e_wait_window game || { echo "FAIL: no window"; cat "$GAME_LOG"; exit 1; }
e2e_wait_for "$E2E_DEADLINE" size_is 1024x768 || { echo "FAIL: the window is $(window_size)"; exit 1; }
xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null
# Alt and Enter down; the switch is seen once the window has its new size; Alt let go first.
xdotool keydown alt keydown Return
e2e_wait_for "$E2E_DEADLINE" size_is 800x600 || { echo "FAIL: Alt+Enter did not switch ($(window_size))"; exit 1; }
e2e_game_running || { echo "FAIL: the game read Enter held during Alt+Enter"; exit 1; }
xdotool keyup alt
e2e_hold_key Shift_L 0.2  # frames go on with Enter still down
e2e_game_running || { echo "FAIL: the game read Enter held after Alt was let go"; exit 1; }
xdotool keyup Return
e2e_hold_key Shift_L 0.2
e2e_game_running || { echo "FAIL: the game ended after Enter was let go"; exit 1; }
# Enter alone is the game's.
xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null
e2e_press_until "$E2E_DEADLINE" Return e2e_game_ended || { echo "FAIL: the game never read Enter"; exit 1; }
e2e_wait_exit
[ "$GAME_STATUS" = 0 ] || { echo "FAIL: exit status $GAME_STATUS"; exit 1; }
echo "PASS"
