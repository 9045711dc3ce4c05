# Helpers for running the real program in a virtual X display. Source it from bash:
#   . tests/e2e/lib.sh
#   e2e_require_tools || exit 77       # 77: the tools are missing, the test is skipped
#   e2e_start_display                  # Xvfb 1024x768x24 on a free display; sets DISPLAY
#   e2e_start_game BUILD/game WORKDIR  # runs the program there; sets GAME_PID, GAME_LOG
#   e2e_wait_window game 5             # a mapped window of that name within 5 s; sets GAME_WINDOW
#   e2e_hold_key Escape 0.15           # presses a key, holds it, releases it
#   e2e_wait_exit 1                    # waits up to 1 s for the program; sets GAME_STATUS
#   e2e_screenshot FILE.png            # the whole display as a picture
# Everything started here is stopped on exit (e2e_cleanup runs from an EXIT trap).

E2E_XVFB_PID=""
GAME_PID=""
GAME_STATUS=""
GAME_WINDOW=""
GAME_LOG=""

e2e_require_tools() {
  local tool
  for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is not installed" >&2
      return 1
    fi
  done
}

e2e_cleanup() {
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then kill "$GAME_PID" 2>/dev/null; wait "$GAME_PID" 2>/dev/null; fi
  if [ -n "$E2E_XVFB_PID" ] && kill -0 "$E2E_XVFB_PID" 2>/dev/null; then kill "$E2E_XVFB_PID" 2>/dev/null; wait "$E2E_XVFB_PID" 2>/dev/null; fi
  GAME_PID=""
  E2E_XVFB_PID=""
}

# Starts Xvfb on a free display and waits until it answers. Xvfb picks the display itself
# (-displayfd), so tests started at the same moment never share one.
e2e_start_display() {
  local numfile tries n
  trap e2e_cleanup EXIT
  numfile=$(mktemp "${TMPDIR:-/tmp}/xvfb-display.XXXXXX")
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
  E2E_XVFB_PID=$!
  for tries in $(seq 1 100); do
    n=$(head -n 1 "$numfile" 2>/dev/null)
    if [ -n "$n" ] && DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
      rm -f "$numfile"
      export DISPLAY=":$n"
      unset WAYLAND_DISPLAY
      return 0
    fi
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$numfile"
  echo "e2e: no display could be started" >&2
  return 1
}

# Runs the program from a working directory (it reads data\... below it), on the real X
# driver, without sound hardware (or with the driver E2E_AUDIODRIVER names). Its output goes
# to $GAME_LOG.
e2e_start_game() {
  local game=$1 workdir=$2
  GAME_LOG=$(mktemp "${TMPDIR:-/tmp}/game-log.XXXXXX")
  (cd "$workdir" && SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=${E2E_AUDIODRIVER:-dummy} exec "$game") >"$GAME_LOG" 2>&1 &
  GAME_PID=$!
}

# Waits for a mapped window with exactly this name.
e2e_wait_window() {
  local name=$1 seconds=${2:-5} tries
  for tries in $(seq 1 $((seconds * 10))); do
    GAME_WINDOW=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -n 1)
    [ -n "$GAME_WINDOW" ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# The program reads held-now key states once per frame: hold each key well over a frame.
e2e_hold_key() {
  local key=$1 seconds=${2:-0.15}
  xdotool keydown "$key"
  sleep "$seconds"
  xdotool keyup "$key"
}

# Waits for the program to end; GAME_STATUS is its exit status, or "timeout".
e2e_wait_exit() {
  local seconds=${1:-1} tries
  for tries in $(seq 1 $((${seconds%.*} * 20 + 1))); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      wait "$GAME_PID"
      GAME_STATUS=$?
      GAME_PID=""
      return 0
    fi
    sleep 0.05
  done
  GAME_STATUS=timeout
  return 1
}

e2e_screenshot() {
  import -window root "$1"
}
