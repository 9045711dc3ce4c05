#!/usr/bin/env bash
# The README's first sample as a new game's game.cpp, exactly as printed: made by
# script/new-game, built against the installed framework as the folder's README says, and run
# in Xvfb from its build folder: it runs frames (F12 writes the screen, the Start button on it)
# with the data the folder ships, and Esc ends it with status 0.
# Usage: readme_sample_test.sh BUILD_DIR SOURCE_DIR C++_COMPILER
set -u -o pipefail
build_dir=$1
source_dir=$2
cxx=$3
. "$source_dir/tests/e2e/lib.sh"
e2e_require_tools || exit 77
work=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; [ -n "$GAME_LOG" ] && cat "$GAME_LOG"; exit 1; }

# The first C++ block after the heading "Writing a game".
sed -n '/^## Writing a game/,/^## /p' "$source_dir/README.md" | awk '/^```cpp$/ {on = 1; next} on && /^```$/ {exit} on' \
  >"$work/sample.cpp"
grep -q "void GameFrame" "$work/sample.cpp" || fail "no sample found in the README"

"$source_dir/script/new-game" "$work/mygame" >/dev/null || fail "script/new-game"
cp "$work/sample.cpp" "$work/mygame/game.cpp"
cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null || fail "cmake --install"
(cd "$work/mygame" && cmake --preset native -DVORNEL_ROOT="$work/prefix" -DCMAKE_CXX_COMPILER="$cxx" &&
   cmake --build --preset native) >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "the sample does not build"; }

e2e_start_display || exit 1
e2e_start_game "$work/mygame/build/mygame" "$work/mygame/build"
e2e_wait_window game || fail "no window"
xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null
e2e_press_until "$E2E_DEADLINE" F12 test -f "$work/mygame/build/screen.bmp" || fail "no frames: F12 wrote nothing"
e2e_game_running || fail "the sample ended by itself"
python3 "$source_dir/tests/e2e/screen.py" expect "$work/mygame/build/screen.bmp" 150 130 0 0 255 ||
  fail "the Start button is not on the screen"
e2e_quit_with_escape || fail "still running after Esc"
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
echo "PASS"
