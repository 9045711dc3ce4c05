# Helpers for the end-to-end tests of the example games and of games built against the
# installed framework. Source after lib.sh's tools are known; every wait has a deadline.
#   game_prepare DATA_DIR          a fresh working directory ($game_workdir) with a copy of
#                                  DATA_DIR as its data/, removed on exit
#   game_start PROGRAM WORKDIR [NAME=VALUE...]
#                                  display, program and its window "game"; exits 77 without
#                                  tools; the arguments add to the program's environment
#   game_start_hearing PROGRAM     game_start in $game_workdir with SDL's disk audio driver
#                                  writing $game_audio
#   game_shot                      a fresh, complete screenshot by F12 in $shot
#   game_shot_until CMD...         screenshots until CMD holds (it reads $shot), up to the
#                                  deadline
#   pixel_is X Y R G B             the screenshot's pixel (X, Y) shows MakeColor(R, G, B)
#   game_move X Y                  the pointer over the screen pixel (X, Y)
#   game_click X Y [BUTTON [N]]    N clicks (a double click for 2) of BUTTON (1 left, 3 right)
#   game_drag X0 Y X1              the left button held from (X0, Y) to (X1, Y)
#   game_quit                      Esc ends the program with status 0
#   fail WHY                       the test fails, with the program's output
#   quietly CMD...                 CMD without its output, for the waits
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
screen="python3 $(dirname "${BASH_SOURCE[0]}")/screen.py"
audio="python3 $(dirname "${BASH_SOURCE[0]}")/audio.py"

fail() {
  echo "FAIL: $*"
  [ -n "$GAME_LOG" ] && cat "$GAME_LOG"
  exit 1
}

quietly() { "$@" >/dev/null 2>&1; }

game_prepare() {
  game_workdir=$(mktemp -d)
  trap 'e2e_cleanup; rm -rf "$game_workdir"' EXIT
  cp -r "$1" "$game_workdir/data"
}

game_start() {
  local program=$1
  game_workdir=$2
  shift 2
  e2e_require_tools || exit 77
  command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
  e2e_start_display || exit 1
  e2e_start_game "$program" "$game_workdir" "$@"
  e2e_wait_window game || fail "no window"
  xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null
  true
}

game_start_hearing() {
  game_audio=$game_workdir/audio.raw
  game_start "$1" "$game_workdir" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$game_audio"
  e2e_wait_for "$E2E_DEADLINE" test -s "$game_audio" || fail "the disk audio driver wrote nothing"
}

# Presses F12 until the program, once it runs frames, writes "screen.bmp" (whole: it is renamed
# into place), then moves it to WORKDIR/shot.bmp.
game_shot() {
  shot=$game_workdir/shot.bmp
  rm -f "$game_workdir/screen.bmp" "$shot"
  e2e_press_until "$E2E_DEADLINE" F12 test -f "$game_workdir/screen.bmp" || fail "F12 wrote no screen.bmp"
  mv "$game_workdir/screen.bmp" "$shot"
  $screen complete "$shot" || exit 1
}

game_shot_until() {
  local deadline=$(($(e2e_now_ms) + E2E_DEADLINE * 1000))
  while [ "$(e2e_now_ms)" -lt "$deadline" ]; do
    game_shot
    "$@" >/dev/null && return 0
  done
  "$@"
  return 1
}

pixel_is() { $screen expect "$shot" "$@"; }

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

# A person's drag: the button held while the pointer goes there in steps.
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

game_quit() {
  e2e_quit_with_escape || fail "still running after Esc"
  [ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
}
