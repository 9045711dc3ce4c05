#!/usr/bin/env bash
# The whole demo built with AddressSanitizer, leak detection on: start, frames, F12, Esc, and
# not one report (memory error, undefined behaviour or leak) in its output. Skipped for a
# build without the sanitizers. Usage: hardening_leaks_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
ldd "$game" 2>/dev/null | grep -q libasan || { echo "SKIP: $game is not built with AddressSanitizer"; exit 77; }
export ASAN_OPTIONS=${ASAN_OPTIONS_E2E:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=print_stacktrace=1
. "$source_dir/tests/e2e/scene_lib.sh"

scene_start data
scene_screenshot
scene_screenshot
e2e_quit_with_escape || { echo "FAIL: still running after Esc"; cat "$GAME_LOG"; exit 1; }
if grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error|SUMMARY: ' "$GAME_LOG"; then
  echo "FAIL: the sanitizers reported:"; cat "$GAME_LOG"; exit 1
fi
[ "$GAME_STATUS" = 0 ] || { echo "FAIL: exit status $GAME_STATUS"; cat "$GAME_LOG"; exit 1; }
echo "PASS"
