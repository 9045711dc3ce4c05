#!/usr/bin/env bash
# The program started under a low open-file limit (ulimit -n 5). With only the soft limit that
# low it raises it and shows the whole scene (the ship drawn from its sheet), and Esc ends it
# with status 0; with the hard limit that low it could not open its display, font and pictures,
# so it ends at once with status 1 and one line that says why, showing nothing.
# Usage: hostile_descriptor_limit_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/scene_lib.sh"

E2E_BEFORE_GAME='ulimit -Sn 5' scene_start data
x=$(scene_ship_x) && [ -n "$x" ] || { echo "FAIL: no ship in the scene under a soft limit of 5"; exit 1; }
echo "soft limit 5: the ship at x $x"
e2e_quit_with_escape || { echo "FAIL: still running after Esc"; cat "$GAME_LOG"; exit 1; }
[ "$GAME_STATUS" = 0 ] || { echo "FAIL: exit status $GAME_STATUS under a soft limit of 5"; cat "$GAME_LOG"; exit 1; }

E2E_BEFORE_GAME='ulimit -n 5' e2e_start_game "$game" "$workdir"
e2e_wait_exit || { echo "FAIL: still running under a hard limit of 5 open files"; cat "$GAME_LOG"; exit 1; }
[ "$GAME_STATUS" = 1 ] || { echo "FAIL: exit status $GAME_STATUS under a hard limit of 5"; cat "$GAME_LOG"; exit 1; }
[ "$(grep -c . "$GAME_LOG")" = 1 ] && grep -q 'limit of open files (5,' "$GAME_LOG" ||
  { echo "FAIL: not one line about the limit, but:"; cat "$GAME_LOG"; exit 1; }
echo "hard limit 5: $(cat "$GAME_LOG")"
echo "PASS"
