#!/usr/bin/env bash
# The program starts, shows its window "game", and Esc ends it with status 0 within a second.
# Usage: shell_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/lib.sh"
e2e_require_tools || exit 77
e2e_start_display || exit 1

workdir=$(mktemp -d)
cp -r "$source_dir/data" "$workdir/" 2>/dev/null
e2e_start_game "$game" "$workdir"
if ! e2e_wait_window game 10; then
  echo "FAIL: no mapped window named game"; cat "$GAME_LOG"; exit 1
fi
# Let start-up finish (slow under the sanitizers): keys are read only once frames run.
sleep 1.5
kill -0 "$GAME_PID" 2>/dev/null || { echo "FAIL: the program ended by itself"; cat "$GAME_LOG"; exit 1; }

pressed=$(date +%s%N)
e2e_hold_key Escape 0.15
if ! e2e_wait_exit 1; then
  echo "FAIL: still running a second after Esc"; cat "$GAME_LOG"; exit 1
fi
taken=$(( ($(date +%s%N) - pressed) / 1000000 ))
if [ "$taken" -gt 1000 ]; then
  echo "FAIL: ended ${taken} ms after Esc was pressed, not within a second"; exit 1
fi
echo "ended ${taken} ms after Esc was pressed"
if [ "$GAME_STATUS" != 0 ]; then
  echo "FAIL: exit status $GAME_STATUS"; cat "$GAME_LOG"; exit 1
fi
rm -rf "$workdir"
echo "PASS"
