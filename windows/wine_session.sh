# Runs Windows programs under Wine in a private Xvfb screen, with a fresh prefix.
# Sourced by script/conformance and the end-to-end tests. Every Wine call is bounded by
# timeout. Usage:
#   wine_session_start DIR   # prefix DIR/wineprefix, home DIR/home, Xvfb, virtual desktop
#   wine_run SECONDS PROGRAM.exe...   # runs in the current directory, returns its status
#   wine_desktop_window      # the window to focus before sending keys
#   wine_session_stop
# The session exports WINEPREFIX, HOME and DISPLAY for the rest of the script. Its virtual
# desktop of 1024 by 768 is what lets a program set the 800 by 600 by 16 mode: a plain Xvfb
# screen refuses it. WINE_D3D_RENDERER, when set, picks Wine's Direct3D renderer ("gdi" is
# its software one). WINE_LANG is the locale Wine runs in, ru_RU.UTF-8 unless set: its ANSI code
# page is then 1251, that of the program's texts, as on the system the program was written for
# (Wine needs no installed locale for it). WINE_LANG= (empty) keeps the environment's.

# Seconds to wait for the display or the desktop window; a loaded machine is slow to start them.
WINE_DEADLINE=${E2E_DEADLINE:-60}

# Runs a command in the Wine locale, without changing this shell's.
wine_locale() {
  local lang=${WINE_LANG-ru_RU.UTF-8}
  if [ -n "$lang" ]; then env LANG="$lang" LC_ALL="$lang" "$@"; else "$@"; fi
}

wine_tools_present() {
  command -v wine >/dev/null && command -v wineserver >/dev/null && command -v Xvfb >/dev/null &&
    command -v xdotool >/dev/null && command -v x86_64-w64-mingw32-g++ >/dev/null
}

wine_session_start() {
  local dir=$1
  mkdir -p "$dir"
  export WINEPREFIX="$dir/wineprefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  rm -rf "$WINEPREFIX"
  # A machine without a sound card has no ALSA device, and Wine's DirectSoundCreate then fails
  # (0x80070057), which the program must treat as fatal. A private home whose ALSA default is
  # the null device gives it a silent one.
  export HOME="$dir/home"
  mkdir -p "$HOME"
  printf 'pcm.!default {\n  type null\n}\n' >"$HOME/.asoundrc"
  # Xvfb picks a free display and writes its number to fd 3. -noreset: a reset, when the last
  # client leaves (wineboot, an xdotool call), would drop a client connecting at that moment.
  local displayfile="$dir/xvfb.display"
  rm -f "$displayfile"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$displayfile" 2>"$dir/xvfb.log" &
  WINE_XVFB_PID=$!
  local deadline=$((SECONDS + WINE_DEADLINE))
  until [ -s "$displayfile" ] || [ "$SECONDS" -ge "$deadline" ] || ! kill -0 "$WINE_XVFB_PID" 2>/dev/null; do
    sleep 0.1
  done
  [ -s "$displayfile" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(tr -d '\n' <"$displayfile")"
  wine_locale timeout 120 wineboot -i >"$dir/wineboot.log" 2>&1 || { echo "wineboot failed" >&2; return 1; }
  wine_locale timeout 60 wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1 &&
    wine_locale timeout 60 wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1 ||
    { echo "wine reg add failed" >&2; return 1; }
  if [ -n "${WINE_D3D_RENDERER:-}" ]; then
    wine_locale timeout 60 wine reg add 'HKCU\Software\Wine\Direct3D' /v renderer /d "$WINE_D3D_RENDERER" /f >/dev/null 2>&1
  fi
  timeout 60 wineserver -w
}

# wine_run SECONDS PROGRAM [ARGS...]: runs the program to its end; its exit status is returned.
wine_run() {
  local seconds=$1
  shift
  local status=0
  wine_locale timeout "$seconds" wine "$@" || status=$?
  timeout 60 wineserver -w || true
  return $status
}

# The Wine desktop window, the one xdotool must focus before keys reach the program.
wine_desktop_window() {
  local id deadline=$((SECONDS + WINE_DEADLINE))
  while [ "$SECONDS" -lt "$deadline" ]; do
    id=$(xdotool search --name 'Wine desktop' 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

wine_session_stop() {
  # Wait for this prefix's server to end; stop it only if it hangs.
  timeout 30 wineserver -w 2>/dev/null || timeout 30 wineserver -k 2>/dev/null || true
  if [ -n "${WINE_XVFB_PID:-}" ]; then
    kill "$WINE_XVFB_PID" 2>/dev/null || true
    wait "$WINE_XVFB_PID" 2>/dev/null || true
    WINE_XVFB_PID=
  fi
}
