#!/usr/bin/env bash
# The low-resolution example as a person uses it: its window titled "lowres"; F12 writes its
# 320 by 200 screen; the title centred by its measured width; the enlarged sprite keyed, the
# enlarged image not; a badge composed with the On calls; 20 quick taps of Space, each shorter than a frame, all counted by
# KeyPresses and by GetAsyncKeyState's bit 0; and the screen shown in the display by each
# VORNEL_SCALE: aspect (the default), integer and stretch.
# Usage: example_lowres_test.sh PATH/TO/lowres SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/game_lib.sh"
display="python3 $source_dir/tests/e2e/display_pixels.py"
background="16 16 24"
stripe="0 0 160"

# Starts the example with the scaling given (none: unset) and waits for its own title.
lowres_start() {
  e2e_require_tools || exit 77
  command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
  [ -n "$E2E_XVFB_PID" ] || e2e_start_display || exit 1
  if [ -n "$1" ]; then
    e2e_start_game "$game" "$game_workdir" VORNEL_SCALE="$1"
  else
    e2e_start_game "$game" "$game_workdir"
  fi
  e2e_wait_window lowres || fail "no window titled lowres"
  xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null
  true
}

game_prepare "$source_dir/examples/lowres/data"
lowres_start ""
game_shot
[ "$($screen size "$shot")" = "320 200" ] || fail "the screenshot is $($screen size "$shot"), not 320 200"

# The title's ink has as much room on its left as on its right.
read -r left top right bottom < <($screen box "$shot" 255 255 0) || fail "no title"
[ "$bottom" -lt 30 ] || fail "the title reaches row $bottom"
margin=$((left - (319 - right)))
[ "${margin#-}" -le 2 ] || fail "the title is not centred: ink from $left to $right"

# The sprite enlarged four times: its key pixels show the stripe; the image copy shows them.
pixel_is 16 44 $stripe || fail "the enlarged sprite's corner is not transparent"
pixel_is 29 57 $stripe || fail "the enlarged sprite's middle is not transparent"
pixel_is 24 48 255 255 255 || fail "the enlarged sprite's ring"
pixel_is 47 75 $stripe || fail "the enlarged sprite reaches past 32 by 32"
pixel_is 64 44 255 0 255 || fail "the enlarged image does not show its key colour"
pixel_is 72 48 255 255 255 || fail "the enlarged image's ring"

# The badge composed with the On calls: the opaque copies show the key colour, the keyed one the
# badge's red, and the text is inked on it.
badge="96 0 0"
pixel_is 202 42 255 0 255 || fail "PutImageOn did not copy the sprite opaque"
pixel_is 212 42 255 0 255 || fail "StretchImageOn did not copy the sprite opaque"
pixel_is 216 44 255 255 255 || fail "StretchImageOn did not double the sprite"
pixel_is 232 42 $badge || fail "StretchSpriteOn copied the key colour"
pixel_is 236 44 255 255 255 || fail "StretchSpriteOn did not double the sprite"
[ "$($screen count "$shot" 255 255 255 200 60 64 20)" -gt 10 ] || fail "PrintTextOn inked nothing on the badge"

# Boxes in a count's row (4 pixels wide each, 6 apart).
green_boxes() { echo $(($($screen count "$shot" 0 255 0 8 152 300 1) / 4)); }
orange_boxes() { echo $(($($screen count "$shot" 255 128 0 8 172 300 1) / 4)); }

# Twenty taps, each key's press and release sent together, 0.1 s apart: KeyPresses counts every
# one whatever the frames do. GetAsyncKeyState, asked once a frame, sees at least one of them,
# and all of them unless a frame ran late on a loaded machine.
xdotool key --delay 100 $(printf 'space %.0s' $(seq 20))
twenty() { [ "$(green_boxes)" = 20 ]; }
game_shot_until twenty || fail "20 taps of Space were counted $(green_boxes) times by KeyPresses"
bits=$(orange_boxes)
[ "$bits" -ge 1 ] && [ "$bits" -le 20 ] || fail "20 taps of Space gave bit 0 in $bits frames"
# Five taps more, each seen before the next: each sets bit 0 in one frame and counts once, though
# the key is never held as a frame asks.
for n in 1 2 3 4 5; do
  xdotool key space
  counted() { [ "$(green_boxes)" = $((20 + n)) ] && [ "$(orange_boxes)" = $((bits + n)) ]; }
  game_shot_until counted ||
    fail "tap $n: $(green_boxes) presses and $(orange_boxes) frames with bit 0, not $((20 + n)) and $((bits + n))"
done
echo "bit 0 of 20 quick taps in $bits frames"
game_quit

# Each scaling in the 1024 by 768 display: aspect fills it from row 64 to 703 (the stripe's
# screen rows 40 to 79 at window rows 192 to 319); integer shows it three times its size at
# (32, 84); stretch over the whole display.
capture=$game_workdir/display.ppm
shows() { import -window root -depth 8 "$capture" && $display "$capture" "$@"; }
for scale in "" aspect integer stretch; do
  lowres_start "$scale"
  case $scale in
    integer) checks=(10 400 0 0 0  40 90 $background  500 250 $stripe  1000 400 0 0 0  500 700 0 0 0) ;;
    stretch) checks=(0 0 $background  10 400 $background  500 180 $stripe  1023 767 $background) ;;
    *) checks=(500 30 0 0 0  10 400 $background  500 200 $stripe  500 740 0 0 0) ;;
  esac
  e2e_wait_for "$E2E_DEADLINE" quietly shows "${checks[@]}" || { shows "${checks[@]}"; fail "VORNEL_SCALE=$scale"; }
  game_quit
done
