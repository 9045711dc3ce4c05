# Helpers for the end-to-end tests of the example games and of games built against the
# installed framework. Source after lib.sh's tools are known; every wait has a deadline.
#   game_start PROGRAM WORKDIR   display, program and its window "game"; exits 77 without tools
#   game_shot                    a fresh, complete screenshot by F12 in $shot
#   game_quit                    Esc ends the program with status 0
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
screen="python3 $(dirname "${BASH_SOURCE[0]}")/screen.py"

game_start() {
  local program=$1
  game_workdir=$2
  e2e_require_tools || exit 77
  command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
  e2e_start_display || exit 1
  e2e_start_game "$program" "$game_workdir"
  e2e_wait_window game || { echo "FAIL: no window"; cat "$GAME_LOG"; exit 1; }
  xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null
  true
}

# Presses F12 until the program, once it runs frames, writes "screen.bmp" (whole: it is renamed
# into place), then moves it to WORKDIR/shot.bmp.
game_shot() {
  shot=$game_workdir/shot.bmp
  rm -f "$game_workdir/screen.bmp" "$shot"
  e2e_press_until "$E2E_DEADLINE" F12 test -f "$game_workdir/screen.bmp" || {
    echo "FAIL: F12 wrote no screen.bmp"; cat "$GAME_LOG"; exit 1
  }
  mv "$game_workdir/screen.bmp" "$shot"
  $screen complete "$shot" || exit 1
}

game_quit() {
  e2e_quit_with_escape || { echo "FAIL: still running after Esc"; exit 1; }
  [ "$GAME_STATUS" = 0 ] || { echo "FAIL: exit status $GAME_STATUS"; cat "$GAME_LOG"; exit 1; }
}
