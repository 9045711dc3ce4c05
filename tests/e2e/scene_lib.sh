# Helpers of the scene's end-to-end tests. Source after setting game and source_dir.

. "$source_dir/tests/e2e/lib.sh"
pixels="python3 $source_dir/tests/e2e/scene_pixels.py"

# Skips the test when the tools are missing; starts the display and the program in a fresh
# working directory ($workdir), with a copy of data/ when the argument is "data", and waits
# until it runs frames: F12 is pressed until "screen.bmp" appears (start-up can take a while
# on a busy machine, and keys held before the first frame are never seen).
scene_start() {
  e2e_require_tools || exit 77
  command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
  e2e_start_display || exit 1
  workdir=$(mktemp -d)
  trap 'e2e_cleanup; rm -rf "$workdir"' EXIT
  [ "$1" = data ] && cp -r "$source_dir/data" "$workdir/"
  e2e_start_game "$game" "$workdir"
  e2e_wait_window game 10 || { echo "FAIL: no window"; cat "$GAME_LOG"; exit 1; }
  xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null
  local tries
  for tries in $(seq 1 45); do
    e2e_hold_key F12 0.15
    [ -f "$workdir/screen.bmp" ] && { sleep 0.1; return 0; }  # a write under way ends
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.15
  done
  echo "FAIL: F12 wrote no screen.bmp"; cat "$GAME_LOG"; exit 1
}

# Writes a new "screen.bmp" with one press of F12.
scene_screenshot() {
  rm -f "$workdir/screen.bmp"
  e2e_hold_key F12 0.15
  sleep 0.1
  [ -f "$workdir/screen.bmp" ] || { echo "FAIL: F12 wrote no screen.bmp"; exit 1; }
}

# Esc ends the program with status 0.
scene_expect_clean_exit() {
  e2e_hold_key Escape 0.15
  e2e_wait_exit 5 || { echo "FAIL: still running after Esc"; exit 1; }
  [ "$GAME_STATUS" = 0 ] || { echo "FAIL: exit status $GAME_STATUS"; exit 1; }
  echo "PASS"
}
