#!/usr/bin/env bash
# The framework as others get it: installed into a fresh prefix, then games built outside the
# tree against it and run in a virtual display, through the CMake package and through
# pkg-config; and the source tree taken in by another project with FetchContent.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR C++_COMPILER
set -u -o pipefail
build_dir=$1
source_dir=$2
cxx=$3
. "$source_dir/tests/e2e/game_lib.sh"
e2e_require_tools || exit 77

work=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build_dir" --prefix "$prefix" >/dev/null || fail "cmake --install"
include=$prefix/include/vornel

# The layout: headers below include/vornel/, the library, the package and pkg-config files.
for f in include/vornel/app/app.h include/vornel/video/video.h include/vornel/input/joystick.h \
         include/vornel/sound/sound.h include/vornel/platform.h include/vornel/version.h \
         lib/libvornel.a lib/cmake/vornel/vornelConfig.cmake lib/cmake/vornel/vornelConfigVersion.cmake \
         lib/cmake/vornel/vornelTargets.cmake lib/pkgconfig/vornel.pc; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
# Nothing of the layer's internals: no backend, hooks, test seam or private helpers.
private=$(cd "$include" && find . -path ./sdl -prune -o -path ./hooks -prune -o -path ./testing -prune \
            -o -name int_range.h -print -o -name '*_objects.h' -print -o -name '*_state.h' -print -o -name mixer.h -print)
[ -z "$private" ] && [ ! -e "$include/sdl" ] && [ ! -e "$include/hooks" ] && [ ! -e "$include/testing" ] \
  || fail "internal headers installed: $private $(ls -d "$include"/sdl "$include"/hooks "$include"/testing 2>/dev/null)"

export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
[ "$(pkg-config --modversion vornel)" = "$(sed -n 's/^#define VORNEL_VERSION "\(.*\)"/\1/p' "$include/version.h")" ] \
  || fail "pkg-config and version.h disagree on the version"
cflags=$(pkg-config --cflags vornel)
# Each installed header compiles on its own; an internal one is not found.
for header in $(cd "$include" && find . -name '*.h' | sed 's|^\./||'); do
  echo "#include \"$header\"" >"$work/one.cpp"
  "$cxx" -std=c++17 -Wall -Wextra -Werror -fsyntax-only $cflags "$work/one.cpp" 2>"$work/one.log" \
    || { cat "$work/one.log"; fail "$header does not compile on its own"; }
done
echo '#include "sdl/screen.h"' >"$work/one.cpp"
"$cxx" -std=c++17 -fsyntax-only $cflags "$work/one.cpp" 2>/dev/null && fail "an internal header is reachable"

# A new game, built with the CMake package.
"$source_dir/script/new-game" "$work/my game" >/dev/null || fail "script/new-game"
[ -f "$work/my game/CMakeLists.txt" ] && [ -f "$work/my game/game.cpp" ] && [ -d "$work/my game/data" ] \
  || fail "script/new-game made no CMakeLists.txt, game.cpp and data/"
cmake -S "$work/my game" -B "$work/my game/build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_PREFIX_PATH="$prefix" >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "configure"; }
cmake --build "$work/my game/build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build"; }
program="$work/my game/build/my_game"
[ -x "$program" ] || fail "no program my_game"

# The same source through pkg-config.
"$cxx" -std=c++17 -Wall -Wextra "$work/my game/game.cpp" $(pkg-config --cflags --libs vornel) \
  -o "$work/my_game_pc" || fail "the pkg-config build"

# The new game runs: its background and box, the box moved by a held arrow, Esc ends it.
run_new_game() {
  local left top right bottom moved
  game_start "$1" "$work/my game"
  game_shot
  $screen expect "$shot" 700 500 20 30 60 || exit 1
  read -r left top right bottom <<<"$($screen box "$shot" 240 200 40)" || fail "no box"
  [ "$left $top $right $bottom" = "380 280 419 319" ] || fail "the box is at $left $top $right $bottom"
  e2e_hold_key Right 0.3
  game_shot
  read -r moved top right bottom <<<"$($screen box "$shot" 240 200 40)" || fail "no box after Right"
  [ "$moved" -gt 380 ] && [ "$top" = 280 ] || fail "holding Right left the box at $moved $top"
  game_quit
  e2e_cleanup
  echo "$(basename "$1"): box moved from 380 to $moved"
}
run_new_game "$program"
run_new_game "$work/my_game_pc"

# A session of the new game recorded and kept as its test with the installed replay check.
check=$prefix/bin/vornel-replay-check
[ -x "$check" ] || fail "bin/vornel-replay-check is not installed"
game_start "$program" "$work/my game" VORNEL_RECORD="$work/session.vrec" VORNEL_FRAME_LOG="$work/session.frames"
game_shot
e2e_hold_key Right 0.3
game_shot
game_quit
e2e_cleanup
(cd "$work/my game" && "$check" "$program" "$work/session.vrec" "$work/session.frames") || fail "the new game's replay check"
sed -i '$d' "$work/session.frames"
(cd "$work/my game" && "$check" "$program" "$work/session.vrec" "$work/session.frames") 2>/dev/null \
  && fail "the replay check passed a frame log without its last frame"

# An example built alone against the package, then used as its end-to-end test uses it.
cp -r "$source_dir/examples/pictures" "$work/pictures"
rm -rf "$work/pictures/build"
cmake -S "$work/pictures" -B "$work/pictures/build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_PREFIX_PATH="$prefix" >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "configure the example"; }
cmake --build "$work/pictures/build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build the example"; }
bash "$source_dir/tests/e2e/example_pictures_test.sh" "$work/pictures/build/pictures" "$source_dir" \
  | grep -v '^CRITICAL' || fail "the example built outside the tree"

# Another project that takes the source tree in with FetchContent builds only the library,
# with none of the tests, tools or examples, and makes its game with vornel_add_game.
mkdir -p "$work/outer"
cp "$work/my game/game.cpp" "$work/outer/"
cat >"$work/outer/CMakeLists.txt" <<OUTER
cmake_minimum_required(VERSION 3.25)
project(outer LANGUAGES C CXX)
include(FetchContent)
FetchContent_Declare(vornel SOURCE_DIR "$source_dir")
FetchContent_MakeAvailable(vornel)
vornel_add_game(outer game.cpp)
OUTER
cmake -S "$work/outer" -B "$work/outer/build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_BUILD_TYPE=Release >"$work/outer.log" 2>&1 || { cat "$work/outer.log"; fail "FetchContent configure"; }
cmake --build "$work/outer/build" --target outer -- -j4 >>"$work/outer.log" 2>&1 \
  || { tail -30 "$work/outer.log"; fail "FetchContent build"; }
for target in game test_video make_pictures; do
  grep -q "build $target:\|/$target:" "$work/outer/build/build.ninja" && fail "FetchContent made target $target"
done
echo "FetchContent: the library and the outer game built"
echo "PASS"
