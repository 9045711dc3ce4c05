#!/usr/bin/env bash
# The Windows build of the program under Wine in Xvfb, end to end: F12 writes "screen.bmp"
# with the exact header, Esc ends the program with status 0.
# The program carries icon group 101 in Russian with one 32 by 32 image of 16 colours.
# Usage: game_test.sh SOURCE_DIR. Exit status 77: Wine or mingw-w64 is not installed.
set -u
source_dir=$(cd "$1" && pwd)
. "$source_dir/tests/e2e/windows/wine_game_lib.sh"
wine_game_build game
cd "$source_dir"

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
wine_game_start "$run" "$run/game/game.exe"

# Frames start once the program is up.
shot=$run/game/screen.bmp
wine_take_shot "$shot" || { echo "FAIL: F12 wrote no screen.bmp"; exit 1; }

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

wine_quit_with_escape
[ "$game_status" = 0 ] || { echo "FAIL: exit status $game_status after Esc"; exit 1; }
echo "PASS: screen.bmp 800x600x16, 960054 bytes; Esc ended the program with status 0"
