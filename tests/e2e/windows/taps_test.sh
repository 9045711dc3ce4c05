#!/usr/bin/env bash
# Key taps on the real platform, under Wine in Xvfb, as our layer's end-to-end test
# (example_lowres_test.sh) makes them on ours: the low-resolution example's lowres.exe sets its
# 320 by 200 mode (F12 writes that size), then Space is tapped, each press and release sent
# together: of 20 quick taps GetAsyncKeyState's bit 0 is seen in at least one frame, then each of
# five taps one at a time sets it, though the key is never held as a frame asks.
# Usage: taps_test.sh SOURCE_DIR. Exit status 77: Wine or mingw-w64 is not installed.
set -u
source_dir=$(cd "$1" && pwd)
. "$source_dir/windows/wine_session.sh"
wine_tools_present || { echo "SKIP: wine, mingw-w64, Xvfb or xdotool missing"; exit 77; }
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
screen="python3 $source_dir/tests/e2e/screen.py"

cd "$source_dir"
[ -f build-windows/CMakeCache.txt ] || cmake --preset windows >/dev/null || exit 1
cmake --build --preset windows --target lowres >/dev/null || { echo "FAIL: Windows build"; exit 1; }

run=$source_dir/build-windows/taps-run
rm -rf "$run"
mkdir -p "$run/game"
cp -r examples/lowres/data build-windows/examples/lowres/lowres.exe "$run/game/"
game_pid=
trap '[ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; wine_session_stop' EXIT
wine_session_start "$run/session" || { echo "FAIL: no Wine session"; exit 1; }
(cd "$run/game" && exec timeout $((6 * WINE_DEADLINE)) wine lowres.exe) &
game_pid=$!
desktop=$(wine_desktop_window) || { echo "FAIL: no Wine desktop window"; exit 1; }
focus() { xdotool windowfocus --sync "$desktop" 2>/dev/null || xdotool windowfocus "$desktop"; }
# Focused once: each focus makes Wine take the keyboard's state afresh, which can read as a press.
focus

# A fresh screenshot: F12 held until the program has written screen.bmp again.
shot=$run/game/screen.bmp
take_shot() {
  rm -f "$shot"
  local deadline=$((SECONDS + WINE_DEADLINE))
  until [ -s "$shot" ] || [ "$SECONDS" -ge "$deadline" ]; do
    kill -0 "$game_pid" 2>/dev/null || { echo "FAIL: the program ended by itself"; exit 1; }
    xdotool keydown F12
    sleep 0.15
    xdotool keyup F12
    [ -s "$shot" ] || sleep 0.2
  done
  [ -s "$shot" ] && $screen complete "$shot" >/dev/null 2>&1
}
green_boxes() { echo $(($($screen count "$shot" 0 255 0 8 152 300 1) / 4)); }
orange_boxes() { echo $(($($screen count "$shot" 255 128 0 8 172 300 1) / 4)); }
shot_until() {  # CMD...: screenshots until CMD holds, up to the deadline
  local deadline=$((SECONDS + WINE_DEADLINE))
  while [ "$SECONDS" -lt "$deadline" ]; do
    take_shot || continue
    "$@" && return 0
  done
  return 1
}

take_shot || { echo "FAIL: F12 wrote no screen.bmp"; exit 1; }
[ "$($screen size "$shot")" = "320 200" ] || { echo "FAIL: the screenshot is $($screen size "$shot")"; exit 1; }

# Wine's virtual desktop in Xvfb hands the program no keyboard messages (WM_KEYDOWN), only the
# key states, so KeyPresses stays 0 there; bit 0 is the platform's own and is compared.
xdotool key --delay 100 $(printf 'space %.0s' $(seq 20))
some() { [ "$(orange_boxes)" -ge 1 ]; }
shot_until some || { echo "FAIL: 20 taps gave bit 0 in no frame"; exit 1; }
bits=$(orange_boxes)
echo "under Wine: bit 0 of 20 quick taps in $bits frames"
# Wine now and then reports one tap as two presses (it takes the keyboard's state afresh from the
# X server at times, which can find the key down between its press and its release), so a tap
# counts once or twice here; on our layer it counts exactly once.
extra=0
for n in 1 2 3 4 5; do
  before=$bits
  xdotool key space
  counted() { bits=$(orange_boxes); [ "$bits" -gt "$before" ]; }
  shot_until counted || { echo "FAIL: tap $n set bit 0 in no frame"; exit 1; }
  [ $((bits - before)) -le 2 ] || { echo "FAIL: tap $n set bit 0 in $((bits - before)) frames"; exit 1; }
  extra=$((extra + bits - before - 1))
done
echo "under Wine: $extra of 5 single taps read as two presses"


# Esc ends it with status 0.
status=timeout
deadline=$((SECONDS + WINE_DEADLINE))
while kill -0 "$game_pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
  focus
  xdotool keydown Escape
  sleep 0.15
  xdotool keyup Escape
  for _ in $(seq 20); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
done
if ! kill -0 "$game_pid" 2>/dev/null; then
  wait "$game_pid"
  status=$?
fi
game_pid=
[ "$status" = 0 ] || { echo "FAIL: exit status $status"; exit 1; }
# The prefix (some 700 MB) is not kept once the taps passed.
wine_session_stop
trap - EXIT
rm -rf "$run/session"
echo "PASS"
