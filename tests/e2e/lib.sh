# Helpers for running the real program in a virtual X display. Source it from bash:
#   . tests/e2e/lib.sh
#   e2e_require_tools || exit 77       # 77: the tools are missing, the test is skipped
#   e2e_start_display                  # Xvfb 1024x768x24 (E2E_SCREEN=WxH: another size) on a free
#                                      # display; sets DISPLAY
#   e2e_start_game BUILD/game WORKDIR  # runs the program there; sets GAME_PID, GAME_LOG
#   e2e_wait_window game               # a mapped window of that name; sets GAME_WINDOW
#   e2e_wait_first_frame WORKDIR       # frames run: F12 pressed until WORKDIR/screen.bmp is there
#   e2e_press_until SECONDS KEY CMD... # presses KEY, each time held, until CMD succeeds
#   e2e_wait_for SECONDS CMD...        # waits until CMD succeeds
#   e2e_quit_with_escape               # Esc pressed until the program ends; sets GAME_STATUS
#   e2e_hold_key Escape 0.15           # presses a key, holds it, releases it
#   e2e_wait_exit 10                   # waits up to 10 s for the program; sets GAME_STATUS
#   e2e_screenshot FILE.png            # the whole display as a picture
# Everything started here is stopped, and the last program's output removed, on exit
# (e2e_cleanup runs from an EXIT trap).
#
# Nothing here assumes the program is quick: each step waits for what it needs to see, up to a
# deadline of many seconds (E2E_DEADLINE, 60 by default), so the tests pass on a loaded machine
# and under the sanitizers. A key is held at least 0.1 s, several frames.

E2E_XVFB_PID=""
GAME_PID=""
GAME_STATUS=""
GAME_WINDOW=""
GAME_LOG=""
E2E_DEADLINE=${E2E_DEADLINE:-60}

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
  [ -n "$GAME_LOG" ] && rm -f "$GAME_LOG"
  GAME_PID=""
  E2E_XVFB_PID=""
  GAME_LOG=""
}

# Milliseconds of the wall clock.
e2e_now_ms() {
  local t=${EPOCHREALTIME/[.,]/}
  echo $((t / 1000))
}

e2e_game_running() { [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; }
e2e_game_ended() { ! e2e_game_running; }

# Waits until the command succeeds; false when it has not after that many seconds.
e2e_wait_for() {
  local seconds=$1
  shift
  local deadline=$(($(e2e_now_ms) + seconds * 1000))
  until "$@"; do
    [ "$(e2e_now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# Starts Xvfb on a free display and waits until it answers. Xvfb picks the display itself
# (-displayfd), so tests started at the same moment never share one. -noreset: by default the
# server resets whenever its last client leaves (an xdotool call, a program that ended), and
# the reset drops a client still connecting then, whose XOpenDisplay fails.
e2e_start_display() {
  local numfile n previous=""
  # Added to the script's own EXIT trap, which keeps removing what the script made.
  [ -n "$(trap -p EXIT)" ] && eval "set -- $(trap -p EXIT)" && previous=$3
  case "$previous" in
    *e2e_cleanup*) ;;
    "") trap e2e_cleanup EXIT ;;
    *) trap "e2e_cleanup; $previous" EXIT ;;
  esac
  numfile=$(mktemp "${TMPDIR:-/tmp}/xvfb-display.XXXXXX")
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768}x24" -nolisten tcp -noreset 3>"$numfile" >/dev/null 2>&1 &
  E2E_XVFB_PID=$!
  e2e_display_answers() {
    n=$(head -n 1 "$numfile" 2>/dev/null)
    [ -n "$n" ] && DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || return 0  # ended: no use waiting
    return 1
  }
  e2e_wait_for "$E2E_DEADLINE" e2e_display_answers
  rm -f "$numfile"
  if [ -z "$n" ] || ! kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
    echo "e2e: no display could be started" >&2
    return 1
  fi
  export DISPLAY=":$n"
  unset WAYLAND_DISPLAY
}

# Runs the program from a working directory (it reads data\... below it), on the real X
# driver, without sound hardware. Its output goes to $GAME_LOG. Extra arguments (NAME=VALUE)
# add to or change its environment; E2E_BEFORE_GAME, when set, is run by the shell that then
# becomes the program (a limit to set, descriptors to close).
e2e_start_game() {
  local game=$1 workdir=$2
  shift 2
  # The last program's output is not read once another starts.
  [ -n "$GAME_LOG" ] && rm -f "$GAME_LOG"
  GAME_LOG=$(mktemp "${TMPDIR:-/tmp}/game-log.XXXXXX")
  (cd "$workdir" && eval "${E2E_BEFORE_GAME:-}" && exec env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$@" "$game") \
    >"$GAME_LOG" 2>&1 &
  GAME_PID=$!
}

# Waits for a mapped window with exactly this name; false when the program ends first.
e2e_wait_window() {
  local name=$1 seconds=${2:-$E2E_DEADLINE}
  e2e_window_found() {
    GAME_WINDOW=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -n 1)
    [ -n "$GAME_WINDOW" ] || e2e_game_ended
  }
  e2e_wait_for "$seconds" e2e_window_found && [ -n "$GAME_WINDOW" ]
}

# The program reads held-now key states once per frame: hold each key well over a frame.
e2e_hold_key() {
  local key=$1 seconds=${2:-0.15}
  xdotool keydown "$key"
  sleep "$seconds"
  xdotool keyup "$key"
}

# Presses the key and holds it until the command succeeds (at least 0.1 s, at most a second),
# again and again until it does; false after that many seconds or once the program has ended.
# A press can go unseen while the program is still starting (keys held before its first frame
# or before it has the focus are never seen), so one press is not relied on.
e2e_press_until() {
  local seconds=$1 key=$2
  shift 2
  local deadline=$(($(e2e_now_ms) + seconds * 1000)) released
  while :; do
    xdotool keydown "$key"
    sleep 0.1
    released=$(($(e2e_now_ms) + 1000))
    until "$@" || [ "$(e2e_now_ms)" -ge "$released" ]; do sleep 0.05; done
    xdotool keyup "$key"
    "$@" && return 0
    e2e_game_running || return 1
    [ "$(e2e_now_ms)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Waits until frames run: F12 held until the program has written WORKDIR/screen.bmp.
e2e_wait_first_frame() {
  e2e_press_until "$E2E_DEADLINE" F12 test -f "$1/screen.bmp"
}

# Waits for the program to end; GAME_STATUS is its exit status, or "timeout".
e2e_wait_exit() {
  local seconds=${1:-$E2E_DEADLINE}
  if ! e2e_wait_for "$seconds" e2e_game_ended; then
    GAME_STATUS=timeout
    return 1
  fi
  wait "$GAME_PID"
  GAME_STATUS=$?
  GAME_PID=""
}

# Esc, pressed until the program has ended; GAME_STATUS is its exit status, or "timeout".
e2e_quit_with_escape() {
  e2e_press_until "$E2E_DEADLINE" Escape e2e_game_ended
  e2e_wait_exit 5
}

e2e_screenshot() {
  import -window root "$1"
}
