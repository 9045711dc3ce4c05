#!/usr/bin/env bash
# A game's way from the framework's install to the player, on each platform: script/install
# into a prefix with a space in it (the library alone), then a script/new-game game and the
# picture toy built from outside the tree through the installed packages (the game with its
# presets), without a warning; each one's archive (CPack) unpacked and what is inside run as a
# player runs it: the Linux launcher in Xvfb, the .exe under Wine through vornel-wine, the site
# from a plain web server in headless Chromium; each one's F12 screenshot checked. And the
# README's pkg-config line, with the prefix's space and vornel.pc reached through a link.
# Usage: platforms_test.sh BUILD_DIR SOURCE_DIR
# PACKAGE_PLATFORMS names the platforms, of "linux windows web"; by default those whose tools
# are installed, saying which are left out. script/test names those of its flags, so a missing
# tool fails there.
set -u -o pipefail
build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
. "$source_dir/tests/e2e/game_lib.sh"
. "$source_dir/windows/wine_session.sh"
e2e_require_tools || exit 77

web_tools_present() {
  command -v emcc >/dev/null && [ -f "$source_dir/build-web/freetype/install/lib/libfreetype.a" ] &&
    { [ -x /usr/lib/chromium/chromium-headless-shell ] || [ -x /usr/lib/chromium/chromium ]; }
}
platforms=${PACKAGE_PLATFORMS:-}
if [ -z "$platforms" ]; then
  platforms=linux
  if wine_tools_present; then platforms+=" windows"; else echo "windows left out: no Wine or mingw-w64"; fi
  if web_tools_present; then platforms+=" web"; else echo "web left out: no emscripten, FreeType for it or Chromium"; fi
fi
has() { [[ " $platforms " == *" $1 "* ]]; }

work=$(mktemp -d)
trap 'e2e_cleanup; [ -d "$work/wine" ] && WINEPREFIX="$work/wine" timeout 30 wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
prefix="$work/the prefix"
now() { date +%s.%N; }
since() { python3 -c "import sys; print('%.1f' % (float(sys.argv[2]) - float(sys.argv[1])))" "$1" "$(now)"; }
# No warning in a log of a configuration or a build.
no_warning() { ! grep -i -B2 -A6 'warning' "$1" || fail "warnings in $(basename "$1")"; }

# The install: the library alone, for each platform.
flags=()
has windows && flags+=(--windows)
has web && flags+=(--web)
started=$(now)
VORNEL_INSTALL_BUILD_DIR="$build_dir/package-install" "$source_dir/script/install" "$prefix" "${flags[@]}" \
  >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "script/install"; }
echo "script/install for $platforms: $(since "$started") s"
for name in $platforms; do
  ninja=$build_dir/package-install/$name/build.ninja
  [ -f "$ninja" ] || fail "no build for $name"
  for target in game panel pictures test_video make_pictures conformance gtest test_web_units; do
    grep -q "^build $target\(\.exe\|\.js\)\?:" "$ninja" && fail "the install for $name builds $target"
  done
done

# The docs, with the programs' pictures, in each platform's prefix.
for name in $platforms; do
  docs=$prefix
  [ "$name" = linux ] || docs=$prefix/$name
  for file in README.md shipping.md video.md pictures/demo.png pictures/panel.png pictures/pictures.png; do
    [ -f "$docs/share/doc/vornel/$file" ] || fail "no share/doc/vornel/$file for $name"
  done
done

"$source_dir/script/new-game" "$work/my game" >/dev/null || fail "script/new-game"
cp -r "$source_dir/examples/pictures" "$work/pictures"
rm -rf "$work/pictures"/build*
sheet=$source_dir/examples/pictures/data/sheet.bmp

# build GAME PLATFORM: configures, builds and packages the game for the platform: the new game
# with its preset, the picture toy as any CMake project is, through the platform's toolchain.
build() {
  local game=$1 platform=$2 log=$work/$1-$2
  local preset=$platform
  [ "$platform" = linux ] && preset=native
  if [ "$game" = "my game" ]; then
    (cd "$work/my game" && cmake --preset "$preset" -DVORNEL_ROOT="$prefix") >"$log.configure" 2>&1 ||
      { cat "$log.configure"; fail "configuring the new game for $platform"; }
    (cd "$work/my game" && cmake --build --preset "$preset" && cmake --build --preset "$preset" --target package) \
      >"$log.build" 2>&1 || { cat "$log.build"; fail "building the new game for $platform"; }
  else
    local how=(-DCMAKE_PREFIX_PATH="$prefix")
    [ "$platform" = linux ] || how=(--toolchain "$prefix/$platform/share/vornel/toolchain.cmake")
    cmake -S "$work/$game" -B "$work/$game/build-$platform" -G Ninja -DCMAKE_BUILD_TYPE=Release "${how[@]}" \
      >"$log.configure" 2>&1 || { cat "$log.configure"; fail "configuring $game for $platform"; }
    cmake --build "$work/$game/build-$platform" --target all package >"$log.build" 2>&1 ||
      { cat "$log.build"; fail "building $game for $platform"; }
  fi
  no_warning "$log.configure"
  no_warning "$log.build"
}

# check_shot GAME FILE: the game's first screenshot as it should be.
check_shot() {
  shot=$2
  $screen complete "$shot" || fail "$1: the screenshot is not whole"
  if [ "$1" = "my game" ]; then
    local box
    $screen expect "$shot" 700 500 20 30 60 || fail "$1: no background"
    box=$($screen box "$shot" 240 200 40) || fail "$1: no box"
    [ "$box" = "380 280 419 319" ] || fail "$1: the box is at $box"
  else
    $screen matches "$shot" 16 64 "$sheet" 0 0 128 96 || fail "$1: no picture"
  fi
}

# Each archive holds what it should: archive_lists ARCHIVE FILE...
archive_lists() {
  local archive=$1 listing
  shift
  case "$archive" in
    *.tar.gz) listing=$(tar tzf "$archive") ;;
    *.zip) listing=$(unzip -Z1 "$archive") ;;
  esac
  for file in "$@"; do
    grep -qx "$file" <<<"$listing" || fail "$(basename "$archive") holds no $file: $listing"
  done
}

run_linux() {  # GAME NAME ARCHIVE
  local run=$work/run-linux-$2
  mkdir -p "$run" && tar xzf "$3" -C "$run" || fail "unpacking $3"
  local folder=$run/$(basename "$3" .tar.gz)
  game_start "$folder/$2" "$folder"
  game_shot
  check_shot "$1" "$shot"
  game_quit
  e2e_cleanup
}

run_windows() {  # GAME NAME ARCHIVE
  local run=$work/run-windows-$2 pid desktop status
  mkdir -p "$run" && (cd "$run" && unzip -q "$3") || fail "unpacking $3"
  local folder=$run/$(basename "$3" .zip)
  e2e_start_display || fail "no display"
  # The silent sound device, which the game needs where the machine has no sound, always.
  VORNEL_WINE_SOUND=off VORNEL_WINEPREFIX="$work/wine" timeout $((5 * E2E_DEADLINE)) "$prefix/windows/bin/vornel-wine" \
    "$folder/$2.exe" >"$run.log" 2>&1 &
  pid=$!
  desktop=$(wine_desktop_window) || { cat "$run.log"; fail "$2.exe: no Wine desktop"; }
  local deadline=$((SECONDS + 2 * E2E_DEADLINE))
  until [ -s "$folder/screen.bmp" ]; do
    kill -0 "$pid" 2>/dev/null || { cat "$run.log"; fail "$2.exe ended by itself"; }
    [ "$SECONDS" -lt "$deadline" ] || fail "$2.exe: F12 wrote no screen.bmp"
    xdotool windowfocus --sync "$desktop" 2>/dev/null
    e2e_hold_key F12 0.15
  done
  # The file is written under another name and renamed into place: it is whole once there.
  check_shot "$1" "$folder/screen.bmp"
  deadline=$((SECONDS + E2E_DEADLINE))
  while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
    xdotool windowfocus --sync "$desktop" 2>/dev/null
    e2e_hold_key Escape 0.15
  done
  status=0
  wait "$pid" || status=$?
  [ "$status" = 0 ] || { cat "$run.log"; fail "$2.exe ended with status $status after Esc"; }
  e2e_cleanup
}

# check_icons PROGRAM.exe ENTRY: icon group 101 (resource type 14) with one image whose
# directory entry (width, height, colours, 0, planes, bits) matches the pattern ENTRY.
check_icons() {
  local resources
  resources=$(x86_64-w64-mingw32-windres -i "$1" -O rc) || fail "no resources in $1"
  grep -q '101 14 /\* RT_GROUP_ICON' <<<"$resources" || fail "$1 has no icon group 101"
  grep -q "$2" <<<"$resources" || fail "$1's icon is not the one given: $(grep -A3 'RT_GROUP_ICON' <<<"$resources")"
}

run_web() {  # GAME NAME ARCHIVE
  local site=$work/site-$2
  mkdir -p "$site" && (cd "$site" && unzip -q "$3") || fail "unpacking $3"
  /usr/bin/python3 "$source_dir/tests/package/page_shot.py" "$site" "$source_dir" "$site.bmp" ||
    fail "$2's site"
  check_shot "$1" "$site.bmp"
}

for platform in $platforms; do
  started=$(now)
  build "my game" "$platform"
  build pictures "$platform"
  case $platform in
    linux)
      archive="$work/my game/build/my_game-1.0-Linux.tar.gz"
      archive_lists "$archive" my_game-1.0-Linux/my_game my_game-1.0-Linux/bin/my_game my_game-1.0-Linux/data/
      run_linux "my game" my_game "$archive"
      archive=$work/pictures/build-linux/pictures-0.1.1-Linux.tar.gz
      archive_lists "$archive" pictures-0.1.1-Linux/pictures pictures-0.1.1-Linux/bin/pictures \
        pictures-0.1.1-Linux/data/sheet.bmp
      run_linux pictures pictures "$archive" ;;
    windows)
      archive="$work/my game/build-windows/my_game-1.0-win64.zip"
      archive_lists "$archive" my_game-1.0-win64/my_game.exe my_game-1.0-win64/data/
      run_windows "my game" my_game "$archive"
      # The Windows package is not taken for a Linux build.
      out=$(cmake -S "$work/pictures" -B "$work/pictures/build-mismatch" -G Ninja \
              -DCMAKE_PREFIX_PATH="$prefix/windows" 2>&1) && fail "the Windows package was taken for Linux"
      grep -q "is built for windows" <<<"$out" || fail "the Windows package used for Linux: $out"
      check_icons "$work/my game/build-windows/my_game.exe" '"\\040\\040\\020\\000", 1, 4,'
      # A game's own icon (ICON), here one of 16 by 16 pixels.
      cp -r "$work/my game" "$work/iconic" && rm -rf "$work/iconic/build-windows"
      convert -size 16x16 xc:red "$work/iconic/red.ico" || fail "no icon made"
      sed -i 's/^vornel_add_game(my_game game.cpp DATA data)$/vornel_add_game(my_game game.cpp DATA data ICON red.ico)/' \
        "$work/iconic/CMakeLists.txt"
      (cd "$work/iconic" && cmake --preset windows -DVORNEL_ROOT="$prefix" && cmake --build --preset windows) \
        >"$work/iconic.log" 2>&1 || { cat "$work/iconic.log"; fail "the game with an icon of its own"; }
      check_icons "$work/iconic/build-windows/my_game.exe" '"\\020\\020[^"]*", 1, '
      archive=$work/pictures/build-windows/pictures-0.1.1-win64.zip
      archive_lists "$archive" pictures-0.1.1-win64/pictures.exe pictures-0.1.1-win64/data/sheet.bmp
      run_windows pictures pictures "$archive" ;;
    web)
      archive="$work/my game/build-web/my_game-1.0-web.zip"
      archive_lists "$archive" index.html page.js page.css my_game.js my_game.wasm my_game.data
      run_web "my game" my_game "$archive"
      archive=$work/pictures/build-web/pictures-0.1.1-web.zip
      archive_lists "$archive" index.html pictures.js pictures.wasm pictures.data
      run_web pictures pictures "$archive" ;;
  esac
  echo "$platform: built, packaged, unpacked and run in $(since "$started") s"
done

# pkg-config as the README gives it, with the prefix's space, and vornel.pc reached through a
# link in a folder of its own.
mkdir -p "$work/pkgconfig"
ln -s "$prefix/lib/pkgconfig/vornel.pc" "$work/pkgconfig/vornel.pc"
line=$(grep -m1 '^eval "c++ .*pkg-config --cflags --libs vornel' "$source_dir/README.md") ||
  fail "the README gives no pkg-config line"
(cd "$work/my game" && export PKG_CONFIG_PATH="$work/pkgconfig" && eval "$line") >"$work/pc.log" 2>&1 ||
  { cat "$work/pc.log"; fail "the README's pkg-config line, through a link, with a space in the prefix"; }
[ -x "$work/my game/mygame" ] || fail "the README's pkg-config line made no program"
echo "PASS"
