# Helpers of the scene's end-to-end tests; source after lib.sh.

# Waits until the program runs frames: F12 is pressed until "screen.bmp" appears in the
# working directory (start-up can take a while on a busy machine, and keys held before the
# first frame are never seen). Leaves the file there.
scene_wait_first_screenshot() {
  local workdir=$1 seconds=${2:-15} tries
  for tries in $(seq 1 $((seconds * 3))); do
    e2e_hold_key F12 0.15
    [ -f "$workdir/screen.bmp" ] && { sleep 0.1; return 0; }  # a write under way ends
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    sleep 0.15
  done
  return 1
}

# Esc ends the program with status 0.
scene_expect_clean_exit() {
  e2e_hold_key Escape 0.15
  e2e_wait_exit 5 || { echo "FAIL: still running after Esc"; return 1; }
  [ "$GAME_STATUS" = 0 ] || { echo "FAIL: exit status $GAME_STATUS"; return 1; }
}
