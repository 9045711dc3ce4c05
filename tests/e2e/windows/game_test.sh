#!/usr/bin/env bash
# The Windows build of the program under Wine in Xvfb, end to end: F12 writes "screen.bmp"
# with the exact header, Esc ends the program with status 0.
# The program carries icon group 101 in Russian with one 32 by 32 image of 16 colours.
# Usage: game_test.sh SOURCE_DIR. Exit status 77: Wine or mingw-w64 is not installed.
set -u
source_dir=$(cd "$1" && pwd)
. "$source_dir/windows/wine_session.sh"
wine_tools_present || { echo "SKIP: wine, mingw-w64, Xvfb or xdotool missing"; exit 77; }

cd "$source_dir"
[ -f build-windows/CMakeCache.txt ] || cmake --preset windows >/dev/null || exit 1
cmake --build --preset windows --target game >/dev/null || { echo "FAIL: Windows build"; exit 1; }

# LANG_RUSSIAN is 25, SUBLANG_DEFAULT 1; an icon group is resource type 14; its one entry is
# 32 by 32 (octal 040), 16 colours (020), 1 plane, 4 bits.
resources=$(x86_64-w64-mingw32-windres -i build-windows/game.exe -O rc)
for want in 'LANGUAGE 25, 1' '101 14 /\* RT_GROUP_ICON' '"\\040\\040\\020\\000", 1, 4,' 'Has 1 elements'; do
  echo "$resources" | grep -q "$want" || { echo "FAIL: the resources lack: $want"; exit 1; }
done

run=$source_dir/build-windows/game-run
rm -rf "$run"
mkdir -p "$run/game"
cp -r data build-windows/game.exe "$run/game/"
game_pid=
trap '[ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; wine_session_stop' EXIT
wine_session_start "$run/session" || { echo "FAIL: no Wine session"; exit 1; }

lang=${WINE_LANG-ru_RU.UTF-8}  # the locale of wine_locale, here for a program in the background
# The bound covers the start, the screenshot and Esc, each with its own deadline below.
(cd "$run/game" && exec env ${lang:+LANG=$lang LC_ALL=$lang} timeout $((4 * WINE_DEADLINE)) wine game.exe) &
game_pid=$!
desktop=$(wine_desktop_window) || { echo "FAIL: no Wine desktop window"; exit 1; }

hold_key() {
  xdotool windowfocus --sync "$desktop" 2>/dev/null || xdotool windowfocus "$desktop"
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
}

# Frames start once the program is up: hold F12 until the file appears (whole: the program
# writes it under another name and renames it into place).
shot=$run/game/screen.bmp
deadline=$((SECONDS + WINE_DEADLINE))
until [ -s "$shot" ] || [ "$SECONDS" -ge "$deadline" ]; do
  kill -0 "$game_pid" 2>/dev/null || { echo "FAIL: the program ended by itself"; exit 1; }
  hold_key F12
  [ -s "$shot" ] || sleep 0.35
done
[ -s "$shot" ] || { echo "FAIL: F12 wrote no screen.bmp"; exit 1; }

# The header, field by field: "BM", bfSize, reserved, bfOffBits, biSize, 800, 600, planes,
# 16 bits, no compression, biSizeImage, then four zeros.
expect="19778 960054 0 54 40 800 600 1 16 0 960000 0 0 0 0"
u16() { od -An -tu2 -j "$1" -N 2 "$shot" | tr -d ' '; }
u32() { od -An -tu4 -j "$1" -N 4 "$shot" | tr -d ' '; }
got="$(u16 0) $(u32 2) $(u32 6) $(u32 10) $(u32 14) $(u32 18) $(u32 22) $(u16 26) $(u16 28) $(u32 30) $(u32 34)"
got="$got $(u32 38) $(u32 42) $(u32 46) $(u32 50)"
size=$(stat -c %s "$shot")
if [ "$got" != "$expect" ] || [ "$size" != 960054 ]; then
  echo "FAIL: header \"$got\" ($size bytes), expected \"$expect\" (960054 bytes)"
  exit 1
fi
# The frame was drawn: most pixels of the bottom row are the background (15, 15, 15), 0x0861
# in the display's 5-6-5 layout, 0x0421 when the file stores the bitmap format's 5-5-5.
background=$(od -An -tx2 -v -j 54 -N 1600 "$shot" | tr -s ' ' '\n' | grep -c '^0861$\|^0421$')
[ "$background" -gt 600 ] || { echo "FAIL: only $background of 800 bottom-row pixels are the background"; exit 1; }

# Esc ends it; a press the program did not see (it reads the key once per frame) is repeated.
status=timeout
deadline=$((SECONDS + WINE_DEADLINE))
while kill -0 "$game_pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
  hold_key Escape
  for _ in $(seq 20); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
done
if ! kill -0 "$game_pid" 2>/dev/null; then
  wait "$game_pid"
  status=$?
  game_pid=
fi
[ "$status" = 0 ] || { echo "FAIL: exit status $status after Esc"; exit 1; }
echo "PASS: screen.bmp 800x600x16, 960054 bytes; Esc ended the program with status 0"
