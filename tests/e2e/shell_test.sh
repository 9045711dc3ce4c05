#!/usr/bin/env bash
# The program starts, shows its window "game", runs frames, and Esc ends it with status 0.
# Usage: shell_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/lib.sh"
e2e_require_tools || exit 77
e2e_start_display || exit 1

workdir=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$workdir"' EXIT
cp -r "$source_dir/data" "$workdir/" 2>/dev/null
e2e_start_game "$game" "$workdir"
if ! e2e_wait_window game; then
  echo "FAIL: no mapped window named game"; cat "$GAME_LOG"; exit 1
fi
xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null
# Keys are read only once frames run: F12's screenshot tells they do.
e2e_wait_first_frame "$workdir" || { echo "FAIL: no frames (F12 wrote no screen.bmp)"; cat "$GAME_LOG"; exit 1; }
e2e_game_running || { echo "FAIL: the program ended by itself"; cat "$GAME_LOG"; exit 1; }

pressed=$(e2e_now_ms)
if ! e2e_quit_with_escape; then
  echo "FAIL: still running after Esc"; cat "$GAME_LOG"; exit 1
fi
echo "ended $(($(e2e_now_ms) - pressed)) ms after Esc was first pressed"
if [ "$GAME_STATUS" != 0 ]; then
  echo "FAIL: exit status $GAME_STATUS"; cat "$GAME_LOG"; exit 1
fi
echo "PASS"
