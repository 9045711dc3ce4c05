# Helpers of the scene's end-to-end tests. Source after setting game and source_dir.

. "$source_dir/tests/e2e/lib.sh"
pixels="python3 $source_dir/tests/e2e/scene_pixels.py"

# Skips the test when the tools are missing; starts the display and the program in a fresh
# working directory ($workdir), with a copy of data/ when the argument is "data", and waits
# until it runs frames (F12 writes "screen.bmp"). Further arguments go to e2e_start_game.
scene_start() {
  local data=$1
  shift
  e2e_require_tools || exit 77
  command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
  e2e_start_display || exit 1
  workdir=$(mktemp -d)
  trap 'e2e_cleanup; rm -rf "$workdir"' EXIT
  [ "$data" = data ] && cp -r "$source_dir/data" "$workdir/"
  e2e_start_game "$game" "$workdir" "$@"
  e2e_wait_window game || { echo "FAIL: no window"; cat "$GAME_LOG"; exit 1; }
  xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null
  e2e_wait_first_frame "$workdir" || { echo "FAIL: F12 wrote no screen.bmp"; cat "$GAME_LOG"; exit 1; }
}

# Writes a new "screen.bmp" with F12 (the file appears whole: it is renamed into place).
scene_screenshot() {
  rm -f "$workdir/screen.bmp"
  e2e_press_until "$E2E_DEADLINE" F12 test -f "$workdir/screen.bmp" || { echo "FAIL: F12 wrote no screen.bmp"; exit 1; }
}

# The x of the ship on its row (504) in a new screenshot, when it is found there once.
scene_ship_x() {
  local found
  scene_screenshot
  found=$($pixels ship-x "$workdir/screen.bmp" "$source_dir/data" 504) || { echo "$found" >&2; exit 1; }
  set -- $found
  [ $# -eq 1 ] && echo "$1"
}

# Holds the key (kept held while F12 takes each screenshot) until a screenshot shows the ship
# left of x; sets ship_x to where it is then. False after the deadline.
scene_hold_until_ship_left_of() {
  local key=$1 x=$2 moved
  ship_left() {
    ship_x=$(scene_ship_x)
    [ -n "$ship_x" ] && [ "$ship_x" -lt "$x" ]
  }
  ship_x=
  xdotool keydown "$key"
  sleep 0.1
  e2e_wait_for "$E2E_DEADLINE" ship_left
  moved=$?
  xdotool keyup "$key"
  return $moved
}

# After F12 is released, frames that began before the release was seen may still write; waits
# until none does: "screen.bmp" is removed until it stays away for two seconds.
scene_wait_writes_end() {
  local round
  for round in $(seq 1 15); do
    rm -f "$workdir/screen.bmp"
    sleep 2
    [ -e "$workdir/screen.bmp" ] || return 0
  done
  return 1
}

# Esc ends the program with status 0.
scene_expect_clean_exit() {
  e2e_quit_with_escape || { echo "FAIL: still running after Esc"; cat "$GAME_LOG"; exit 1; }
  [ "$GAME_STATUS" = 0 ] || { echo "FAIL: exit status $GAME_STATUS"; cat "$GAME_LOG"; exit 1; }
  echo "PASS"
}
