# Helpers for the end-to-end tests of the example games and of games built against the
# installed framework. Source after lib.sh's tools are known; every wait has a deadline.
#   game_start PROGRAM WORKDIR   display, program and its window "game"; exits 77 without tools
#   game_shot                    a fresh, complete screenshot by F12 in $shot
#   game_quit                    Esc ends the program with status 0
#   game_wait_for SECONDS CMD... runs CMD every 0.1 s until it succeeds; false at the deadline
#   game_move X Y                the pointer over the screen pixel (X, Y)
#   game_click X Y [BUTTON [N]]  N clicks (a double click for 2) of BUTTON (1 left, 3 right)
#   game_drag X0 Y X1            the left button held from (X0, Y) to (X1, Y)
#   game_shot_until CMD...       screenshots until CMD holds (it reads $shot)
#   pixel_is X Y R G B           the screenshot's pixel (X, Y) shows MakeColor(R, G, B)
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

# The 800 by 600 screen fills the 1024 by 768 window: a window point maps to the screen pixel
# below it, so the first window point of each screen pixel is taken.
game_window_x() { echo $((($1 * 1024 + 799) / 800)); }
game_window_y() { echo $((($1 * 768 + 599) / 600)); }

# --sync waits for the pointer to arrive, and forever when it is there already.
game_move() {
  local x y
  x=$(game_window_x "$1")
  y=$(game_window_y "$2")
  [ "$(xdotool getmouselocation | sed 's/^x:\([0-9]*\) y:\([0-9]*\) .*/\1 \2/')" = "$x $y" ] && return 0
  xdotool mousemove --sync "$x" "$y"
}

game_click() {
  game_move "$1" "$2"
  xdotool click --repeat "${4:-1}" --delay 120 "${3:-1}"
}

game_drag() {
  game_move "$1" "$2"
  xdotool mousedown 1
  sleep 0.1
  game_move "$(( ($1 + $3) / 2 ))" "$2"
  sleep 0.1
  game_move "$3" "$2"
  sleep 0.1
  xdotool mouseup 1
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

game_shot_until() {
  local tries
  for tries in $(seq 1 30); do
    game_shot
    "$@" >/dev/null && return 0
  done
  "$@"
  return 1
}

pixel_is() { $screen expect "$shot" "$@"; }

game_quit() {
  e2e_hold_key Escape 0.15
  e2e_wait_exit 20 || { echo "FAIL: still running after Esc"; exit 1; }
  [ "$GAME_STATUS" = 0 ] || { echo "FAIL: exit status $GAME_STATUS"; cat "$GAME_LOG"; exit 1; }
}
