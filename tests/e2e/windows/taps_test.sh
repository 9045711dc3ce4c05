#!/usr/bin/env bash
# Key taps on the real platform, under Wine in Xvfb, as our layer's end-to-end test
# (example_lowres_test.sh) makes them on ours: the low-resolution example's lowres.exe sets its
# 320 by 200 mode (F12 writes that size), then Space is tapped, each press and release sent
# together: of 20 quick taps GetAsyncKeyState's bit 0 is seen in at least one frame, then each of
# five taps one at a time sets it, though the key is never held as a frame asks.
# Usage: taps_test.sh SOURCE_DIR. Exit status 77: Wine or mingw-w64 is not installed.
set -u
source_dir=$(cd "$1" && pwd)
wine_focus_once=1  # each focus makes Wine take the keyboard's state afresh, which can read as a press
. "$source_dir/tests/e2e/windows/wine_game_lib.sh"
wine_game_build lowres
cd "$source_dir"

run=$source_dir/build-windows/taps-run
rm -rf "$run"
mkdir -p "$run/game"
cp -r examples/lowres/data build-windows/examples/lowres/lowres.exe "$run/game/"
wine_game_start "$run" "$run/game/lowres.exe"

# A fresh screenshot: F12 held until the program has written screen.bmp again.
shot=$run/game/screen.bmp
take_shot() { wine_take_shot "$shot"; }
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
wine_quit_with_escape
[ "$game_status" = 0 ] || { echo "FAIL: exit status $game_status"; exit 1; }
# The prefix (some 700 MB) is not kept once the taps passed.
wine_session_stop
trap - EXIT
rm -rf "$run/session"
echo "PASS"
