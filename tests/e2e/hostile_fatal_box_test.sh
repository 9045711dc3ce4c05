#!/usr/bin/env bash
# The fatal error's box, raised for real (a game whose sound file is missing, E2E_FATAL_GAME):
# the layer draws it with its own text, a blue caption bar with "Brevok", the message's two
# lines and an OK button; Enter, a click on OK, SIGTERM and SIGINT each end it, and the program
# then ends with status 0 as after Esc.
# Usage: hostile_fatal_box_test.sh PATH/TO/game SOURCE_DIR
set -u
source_dir=$2
fatal_game=${E2E_FATAL_GAME:-}
. "$source_dir/tests/e2e/lib.sh"
e2e_require_tools || exit 77
[ -x "$fatal_game" ] || { echo "SKIP: no fatal_game program (E2E_FATAL_GAME)"; exit 77; }
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
e2e_start_display || exit 1
workdir=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$workdir"' EXIT

dismiss_enter() {
  xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null
  e2e_press_until "$E2E_DEADLINE" Return e2e_game_ended
}
dismiss_click() {
  xdotool mousemove --window "$GAME_WINDOW" $ok_x $ok_y mousedown 1
  sleep 0.1
  xdotool mouseup 1
}
dismiss_term() { kill -TERM "$GAME_PID"; }
dismiss_int() { kill -INT "$GAME_PID"; }

for how in enter click term int; do
  e2e_start_game "$fatal_game" "$workdir"
  e2e_wait_window Brevok || { echo "FAIL: $how: no box named Brevok"; cat "$GAME_LOG"; exit 1; }
  # The box is drawn once it is shown: its capture is taken until it shows the box.
  shows_box() {
    import -window "$GAME_WINDOW" -depth 8 "$workdir/box.ppm" 2>/dev/null &&
      ok_at=$(python3 "$source_dir/tests/e2e/box_pixels.py" "$workdir/box.ppm")
  }
  if ! e2e_wait_for "$E2E_DEADLINE" shows_box; then
    echo "FAIL: $how: $ok_at"; exit 1
  fi
  read -r ok_x ok_y <<<"$ok_at"
  dismiss_$how
  e2e_wait_exit || { echo "FAIL: $how: the program still runs after the box was dismissed"; exit 1; }
  [ "$GAME_STATUS" = 0 ] || { echo "FAIL: $how: exit status $GAME_STATUS"; cat "$GAME_LOG"; exit 1; }
  echo "$how: the box showed its caption, two lines and OK (at $ok_x, $ok_y); status 0"
done
echo "PASS"
