# Helpers for the end-to-end tests of the example games and of games built against the
# installed framework. Source after lib.sh's tools are known; every wait has a deadline.
#   game_start PROGRAM WORKDIR   display, program and its window "game"; exits 77 without tools
#   game_shot                    a fresh, complete screenshot by F12 in $shot
#   game_quit                    Esc ends the program with status 0
#   game_wait_for SECONDS CMD... runs CMD every 0.1 s until it succeeds; false at the deadline
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
screen="python3 $(dirname "${BASH_SOURCE[0]}")/screen.py"

game_wait_for() {
  local seconds=$1 tries
  shift
  for tries in $(seq 1 $((seconds * 10))); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

game_start() {
  local program=$1
  game_workdir=$2
  e2e_require_tools || exit 77
  command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
  e2e_start_display || exit 1
  e2e_start_game "$program" "$game_workdir"
  e2e_wait_window game 30 || { echo "FAIL: no window"; cat "$GAME_LOG"; exit 1; }
  xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null
  true
}

# Presses F12 until the program, once it runs frames, writes "screen.bmp"; the file is then
# moved to WORKDIR/shot.bmp, where only a write already under way can still add to it, and
# waited for until it holds all its bytes.
game_shot() {
  local tries
  shot=$game_workdir/shot.bmp
  rm -f "$game_workdir/screen.bmp" "$shot"
  for tries in $(seq 1 60); do
    e2e_hold_key F12 0.15
    if game_wait_for 2 test -f "$game_workdir/screen.bmp"; then
      mv "$game_workdir/screen.bmp" "$shot"
      game_wait_for 10 $screen complete "$shot" && return 0
      echo "FAIL: screen.bmp stayed incomplete"; exit 1
    fi
    kill -0 "$GAME_PID" 2>/dev/null || break
  done
  echo "FAIL: F12 wrote no screen.bmp"; cat "$GAME_LOG"; exit 1
}

game_quit() {
  e2e_hold_key Escape 0.15
  e2e_wait_exit 20 || { echo "FAIL: still running after Esc"; exit 1; }
  [ "$GAME_STATUS" = 0 ] || { echo "FAIL: exit status $GAME_STATUS"; cat "$GAME_LOG"; exit 1; }
}
