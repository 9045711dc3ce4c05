# Helpers of the end-to-end tests that run a Windows build under Wine. Source from bash with the
# source folder in $source_dir:
#   . "$source_dir/tests/e2e/windows/wine_game_lib.sh"   # skips (77) without Wine or mingw-w64
#   wine_game_build TARGET...      the Windows build of the targets (build-windows/)
#   wine_game_start DIR EXE [NAME=VALUE...]
#                                  a fresh session in DIR/session (wine_game_session DIR) and EXE
#                                  run in the background from its own folder (wine_game_run EXE
#                                  [NAME=VALUE...]), in the Wine locale unless the arguments set
#                                  LANG; sets game_pid and desktop; the program and the session
#                                  are stopped on exit
#   wine_game_running              the program has not ended
#   wine_hold_key KEY              the desktop focused (once only where wine_focus_once=1),
#                                  KEY held 0.15 s
#   wine_take_shot SHOT [CMD...]   F12 held (CMD run before each press) until the program has
#                                  written SHOT again, whole; false at the deadline
#   wine_quit_with_escape          Esc pressed until the program ends; sets game_status
#   wine_crisp_text                the session draws text without smoothing, as our layer does
. "$source_dir/windows/wine_session.sh"
wine_tools_present || { echo "SKIP: wine, mingw-w64, Xvfb or xdotool missing"; exit 77; }
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
screen="python3 $source_dir/tests/e2e/screen.py"
game_pid=
game_status=
wine_focus_once=${wine_focus_once:-}

wine_game_build() {
  (cd "$source_dir" && { [ -f build-windows/CMakeCache.txt ] || cmake --preset windows >/dev/null; } &&
    cmake --build --preset windows --target "$@" >/dev/null) || { echo "FAIL: Windows build"; exit 1; }
}

wine_game_stop() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  wine_session_stop
}

wine_game_session() {
  trap wine_game_stop EXIT
  wine_session_start "$1/session" || { echo "FAIL: no Wine session"; exit 1; }
}

wine_game_run() {
  local exe=$1 lang=${WINE_LANG-ru_RU.UTF-8}
  shift
  (cd "$(dirname "$exe")" &&
    exec env ${lang:+LANG=$lang LC_ALL=$lang} "$@" timeout $((6 * WINE_DEADLINE)) wine "$(basename "$exe")") &
  game_pid=$!
  desktop=$(wine_desktop_window) || { echo "FAIL: no Wine desktop window"; exit 1; }
  # Each focus makes Wine take the keyboard's state afresh, which can read as a press.
  [ -z "$wine_focus_once" ] || wine_focus
}

wine_game_start() {
  wine_game_session "$1"
  shift
  wine_game_run "$@"
}

wine_game_running() { [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; }

wine_focus() { xdotool windowfocus --sync "$desktop" 2>/dev/null || xdotool windowfocus "$desktop"; }

wine_hold_key() {
  [ -n "$wine_focus_once" ] || wine_focus
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
}

# The program writes the file under another name and renames it into place.
wine_take_shot() {
  local shot=$1 deadline=$((SECONDS + WINE_DEADLINE))
  shift
  rm -f "$shot"
  until { [ -s "$shot" ] && $screen complete "$shot" >/dev/null 2>&1; } || [ "$SECONDS" -ge "$deadline" ]; do
    wine_game_running || { echo "FAIL: the program ended by itself"; exit 1; }
    "$@"
    wine_hold_key F12
    [ -s "$shot" ] || sleep 0.2
  done
  [ -s "$shot" ] && $screen complete "$shot" >/dev/null 2>&1
}

# A press the program did not see (it reads the key once per frame) is repeated.
wine_quit_with_escape() {
  local deadline=$((SECONDS + WINE_DEADLINE))
  game_status=timeout
  while wine_game_running && [ "$SECONDS" -lt "$deadline" ]; do
    wine_hold_key Escape
    for _ in $(seq 20); do
      wine_game_running || break
      sleep 0.1
    done
  done
  if ! wine_game_running; then
    wait "$game_pid"
    game_status=$?
    game_pid=
  fi
}

# Text at the default quality follows the system's smoothing setting, which Wine takes from
# fontconfig's; our layer draws it as a system without smoothing does.
wine_crisp_text() {
  mkdir -p "$HOME/.config/fontconfig"
  cat >"$HOME/.config/fontconfig/fonts.conf" <<'XML'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><match target="font"><edit name="antialias" mode="assign"><bool>false</bool></edit></match></fontconfig>
XML
  timeout 60 wineserver -w
}
