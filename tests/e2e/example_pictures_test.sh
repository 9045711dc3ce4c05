#!/usr/bin/env bash
# The picture toy used as a person would: the sheet copied as it is, keyed and opaque, the
# zoom set with the digit keys (each change heard as a blip whose length follows the pitch),
# stars cut at the four edges, the ball held against the left and right edges with the arrow
# keys, the pixel under the pointer read back; every picture taken with F12. No joystick is
# present here, and none is shown.
# Usage: example_pictures_test.sh PATH/TO/pictures SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/game_lib.sh"
sheet=$source_dir/examples/pictures/data/sheet.bmp
background="24 24 32"
matches() { $screen matches "$shot" "$@"; }

game_prepare "$source_dir/examples/pictures/data"
game_start_hearing "$game"
game_move 700 590
game_shot
$screen complete "$shot" || exit 1

# The picture as it is, the ring opaque (its magenta shows) and keyed, the zoom at 2.
matches 16 64 "$sheet" 0 0 128 96 || fail "the picture"
matches 160 64 "$sheet" 192 0 32 32 || fail "the opaque ring"
matches 200 64 "$sheet" 192 0 32 32 1 $background || fail "the keyed ring"
matches 16 180 "$sheet" 0 0 128 96 2 || fail "the picture at zoom 2"
# A star half over each edge: only the half on the screen is drawn.
matches 0 200 "$sheet" 240 0 16 32 1 $background || fail "the star at the left edge"
matches 784 200 "$sheet" 224 0 16 32 1 $background || fail "the star at the right edge"
matches 560 0 "$sheet" 224 16 32 16 1 $background || fail "the star at the top edge"
matches 560 584 "$sheet" 224 0 32 16 1 $background || fail "the star at the bottom edge"
# No joystick: its readout is not drawn.
[ "$($screen differ "$shot" $background 560 520 240 60)" = 0 ] || fail "a joystick readout without a joystick"

# Zoom keys: 3, then 1. Each change plays the blip; at zoom 3 it plays at twice the rate of
# zoom 1, so it lasts half as long.
blip() {  # KEY: prints the blip's length in seconds
  local offset
  offset=$($audio size "$game_audio")
  e2e_hold_key "$1" 0.15
  e2e_wait_for "$E2E_DEADLINE" quietly $audio burst "$game_audio" "$offset" || fail "no blip after key $1"
  $audio burst "$game_audio" "$offset" | cut -d' ' -f3
}
three=$(blip 3)
game_shot_until matches 16 180 "$sheet" 0 0 128 96 3 || fail "the picture at zoom 3"
$screen expect "$shot" 400 300 $background || fail "the zoom 3 picture reaches past its size"
one=$(blip 1)
game_shot_until matches 16 180 "$sheet" 0 0 128 96 || fail "the picture at zoom 1"
$screen expect "$shot" 150 180 $background || fail "the zoom 1 picture reaches past its size"
echo "blip: $one s at zoom 1, $three s at zoom 3"
python3 -c "import sys; r = float(sys.argv[2]) / float(sys.argv[1]); sys.exit(0 if 0.4 < r < 0.6 else 1)" \
  "$one" "$three" || fail "the blip lasts $three s at zoom 3 and $one s at zoom 1, not half"

# The ball held right (until it gets there) comes to rest with 12 columns on the screen, its left ones; held left,
# with its right 12 columns from column 0 on. It starts at (600, 300).
ball_at_right() { matches 788 300 "$sheet" 128 0 12 32 1 $background; }
ball_at_left() { matches 0 300 "$sheet" 148 0 12 32 1 $background; }
xdotool keydown Right
game_shot_until ball_at_right || fail "the ball held right is not cut at the right edge"
xdotool keyup Right
xdotool keydown Left
game_shot_until ball_at_left || fail "the ball held left is not cut at the left edge"
xdotool keyup Left

# The pixel under the pointer: its value in the text and again in the swatch.
game_move 108 94  # the sun in the picture
game_shot_until pixel_is 580 480 255 235 120 || fail "the swatch does not show the sun"
game_move 176 80  # the opaque ring's magenta middle
game_shot_until pixel_is 580 480 255 0 255 || fail "the swatch does not show magenta"
[ "$($screen differ "$shot" $background 560 420 200 34)" -gt 0 ] || fail "no readout text"

game_quit
echo "PASS"
