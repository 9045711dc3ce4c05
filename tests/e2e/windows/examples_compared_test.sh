#!/usr/bin/env bash
# An example game's picture on our layer and, as the .exe, under Wine, driven the same way: the
# pointer at the same screen pixel, F12 once the frames run; the two screenshots compared pixel
# by pixel. Every difference must lie in one of the example's known ones (below, each with its
# reason); their sizes are printed.
# Usage: examples_compared_test.sh EXAMPLE SOURCE_DIR LINUX_BUILD_DIR. Exit status 77: Wine,
# mingw-w64, Xvfb or xdotool is not installed.
set -u
example=$1
source_dir=$(cd "$2" && pwd)
linux_build=$(cd "$3" && pwd)
. "$source_dir/tests/e2e/windows/wine_game_lib.sh"

# The pointer's screen pixel and the known differences, by example: NAME:LEFT,TOP,WIDTH,HEIGHT.
# They are the text lines: Wine's glyphs of the same font at the default quality (crisp, as a
# system without smoothing draws them) differ from ours in shape and advance, so a line may be
# up to 15 px longer or shorter; its rows and its start are the same. Everything else (copies,
# keyed and opaque sprites, the 2x StretchImage block, fills, bevels, the ramp written through
# a lock) is the same pixel for pixel.
case "$example" in
  pictures)
    pointer="700 590"
    known=(title:10,6,100,26 hint:10,38,400,18 "sheet label:150,100,130,20" "zoom label:150,126,110,22"
           pointer:556,416,144,20 readout:556,434,144,20)
    ;;
  panel)
    pointer="700 500"
    known=(title:30,18,70,28 hint:20,58,360,20 "button labels:70,128,600,22" "volume and tone:432,214,270,18"
           "click lamp:626,245,70,16" "field label:176,298,120,16" entered:182,362,64,18
           "double clicks:22,386,90,16")
    ;;
  *) echo "FAIL: no such example $example"; exit 1 ;;
esac

wine_game_build "$example"
cd "$source_dir"
cmake --build "$linux_build" --target "$example" >/dev/null || { echo "FAIL: build"; exit 1; }
run=$source_dir/build-windows/$example-compared
rm -rf "$run"
mkdir -p "$run/wine"

# Ours, in its own Xvfb, through the end-to-end helpers.
(
  . "$source_dir/tests/e2e/game_lib.sh"
  game_prepare "$source_dir/examples/$example/data"
  export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
  game_start "$linux_build/examples/$example/$example" "$game_workdir"
  game_move $pointer
  game_shot
  cp "$shot" "$run/ours.bmp"
  game_quit
) || { echo "FAIL: our layer's run"; exit 1; }

# The .exe under Wine, in a session whose text follows a system without smoothing, as ours.
cp -r "build-windows/examples/$example/$example.exe" "examples/$example/data" "$run/wine/"
# Wine's default renderer blits video-memory surfaces through OpenGL, whose driver filters scaled
# copies (the picture toy then differs in 4,983 pixels more, nearly all in the 2x block:
# neighbours blended, the last column with what lies past it); its software renderer gives the
# platform's nearest pixel, as script/conformance has it. WINE_D3D_RENDERER= (empty) keeps the
# default renderer.
WINE_D3D_RENDERER=${WINE_D3D_RENDERER-gdi} wine_game_session "$run"
wine_crisp_text
wine_game_run "$run/wine/$example.exe"
# The screen is the desktop's top-left 800 by 600 pixels.
read -r px py <<<"$pointer"
point() { xdotool mousemove --window "$desktop" "$px" "$py"; }
shot=$run/wine/screen.bmp
wine_take_shot "$shot" point || { echo "FAIL: F12 wrote no screen.bmp under Wine"; exit 1; }
# A second picture, taken after the first: the pointer's move was seen by then.
wine_take_shot "$shot" || { echo "FAIL: no second screenshot"; exit 1; }
cp "$shot" "$run/wine.bmp"
wine_quit_with_escape

python3 "$source_dir/tests/e2e/windows/compare_shots.py" "$run/ours.bmp" "$run/wine.bmp" "${known[@]}" ||
  { echo "FAIL: pictures differ outside the known differences (see $run)"; exit 1; }
echo "PASS"
