#!/usr/bin/env bash
# The panel used as a person would: hover and click its buttons, hear the clicks through SDL's
# disk audio driver at their pan and volume, drag the volume slider, start, re-tune and stop
# the looping tone with its lamp, double-click the swatch, type into the field, and quit with
# the Quit button.
# Usage: example_panel_test.sh PATH/TO/panel SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/game_lib.sh"

game_prepare "$source_dir/examples/panel/data"
game_start_hearing "$game"

# The layout as drawn: swatch, lamps off, the field's face, no highlight.
game_move 700 500
game_shot
$screen expect "$shot" 84 340 200 40 40 || fail "swatch"
$screen expect "$shot" 610 224 30 60 30 || fail "tone lamp"
$screen expect "$shot" 610 254 30 60 30 || fail "click lamp"
$screen expect "$shot" 300 336 250 250 250 || fail "field"
$screen expect "$shot" 114 110 240 240 248 || fail "the Left button's light top edge"
$screen expect "$shot" 114 165 90 90 100 || fail "the Left button's dark bottom edge"
$screen expect "$shot" 222 138 40 44 52 || fail "a highlight with the pointer away"

# Hovering over Right frames it.
game_move 314 138
game_shot_until pixel_is 222 138 255 200 0 || fail "no highlight around Right"
$screen expect "$shot" 22 138 40 44 52 || fail "Left highlighted too"

# A click plays through both channels, the far side 20 dB (a tenth) quieter.
click_peaks() {  # BUTTON-X: clicks the button, prints the click's peaks once it has ended
  local offset
  offset=$($audio size "$game_audio")
  game_click "$1" 138
  e2e_wait_for "$E2E_DEADLINE" quietly $audio burst "$game_audio" "$offset" || fail "no click heard after pressing at x $1"
  $audio burst "$game_audio" "$offset"
}
within() {  # VALUE LOW HIGH
  python3 -c "import sys; v, lo, hi = map(float, sys.argv[1:]); sys.exit(0 if lo <= v <= hi else 1)" "$@"
}
read -r left right _ <<<"$(click_peaks 114)"
echo "Left: peaks $left $right"
within "$left" 0.40 0.55 || fail "Left: left peak $left, not about 0.5"
within "$(python3 -c "print($right / $left)")" 0.085 0.115 || fail "Left: right/left $right/$left, not 0.1"
read -r left right _ <<<"$(click_peaks 314)"
echo "Right: peaks $left $right"
within "$right" 0.40 0.55 || fail "Right: right peak $right, not about 0.5"
within "$(python3 -c "print($left / $right)")" 0.085 0.115 || fail "Right: left/right $left/$right, not 0.1"
loud=$right

# The slider dragged past its left end: volume -3000, the thumb cut at the track's inside.
game_drag 400 224 5
game_shot
$screen expect "$shot" 26 224 180 180 190 || fail "the thumb is not at the track's left end"
$screen expect "$shot" 24 224 90 90 100 || fail "the thumb spilt over the track's edge"
read -r left right _ <<<"$(click_peaks 314)"
echo "Right at volume -3000: peaks $left $right"
within "$(python3 -c "print($right / $loud)")" 0.027 0.037 || fail "volume -3000 gave $right of $loud, not 30 dB down"
game_drag 30 224 440
game_shot_until pixel_is 421 224 180 180 190 || fail "the thumb is not back at the right end"

# Tone: a left click starts the loop and lights its lamp, a right click raises its pitch by
# half, another left click stops it.
game_click 514 138
game_shot_until pixel_is 610 224 40 230 60 || fail "the tone lamp stays dark"
offset=$($audio size "$game_audio")
e2e_wait_for "$E2E_DEADLINE" quietly $audio frequency "$game_audio" "$offset" || fail "no tone written"
frequency=$($audio frequency "$game_audio" "$offset")
within "$frequency" 420 460 || fail "the tone is $frequency Hz, not 440"
game_click 514 138 3
offset=$($audio size "$game_audio")
e2e_wait_for "$E2E_DEADLINE" quietly $audio frequency "$game_audio" "$offset"
frequency=$($audio frequency "$game_audio" "$offset")
within "$frequency" 640 680 || fail "after a right click the tone is $frequency Hz, not 660"
game_click 514 138
game_shot_until pixel_is 610 224 30 60 30 || fail "the tone lamp stays lit"
offset=$($audio size "$game_audio")
e2e_wait_for "$E2E_DEADLINE" quietly $audio silent "$game_audio" "$offset" || fail "the tone sounds on after stopping"
echo "tone: 440 Hz, then $frequency Hz, stopped"

# A double click on the swatch gives it the next colour, a right double click the one before.
game_click 84 340 1 2
game_shot_until pixel_is 84 340 40 160 40 || fail "a double click left the swatch's colour"
game_click 84 340 3 2
game_shot_until pixel_is 84 340 200 40 40 || fail "a right double click did not go back"

# Typing into the field: ink appears with each character and goes with Backspace; Enter copies
# the text below the field. Characters typed before the field is clicked are not taken: once
# all is erased the field shows no more than it did when it was clicked.
# The loop takes one message a frame while F12 is read as held now, so a screenshot can show the
# field while typed characters still wait their turn. Enter comes after them: once the text is
# below the field, every character typed before it is in the field.
ink() { $screen differ "$shot" 250 250 250 184 322 412 28; }
entered() { $screen differ "$shot" 40 44 52 180 364 400 22; }
ink_below() { [ "$(ink)" -lt "$1" ]; }
ink_at() { [ "$(ink)" -eq "$1" ]; }
entered_above() { [ "$(entered)" -gt "$1" ]; }
entered_below() { [ "$(entered)" -lt "$1" ]; }
xdotool type --delay 150 "xyz"
game_shot
before=$(entered)
game_click 300 336
game_shot_until pixel_is 178 336 255 200 0 || fail "the field shows no focus"
with_caret=$(ink)
xdotool type --delay 150 "Hello"
xdotool key Return
game_shot_until entered_above "$before" || fail "Enter showed nothing below the field"
typed=$(ink)
whole=$(entered)
[ "$typed" -gt "$with_caret" ] || fail "typing added no ink to $with_caret"
xdotool key --delay 150 BackSpace BackSpace BackSpace
game_shot_until ink_below "$typed" || fail "Backspace removed no ink from $typed"
erased=$(ink)
xdotool key Return
game_shot_until entered_below "$whole" || fail "Enter did not copy the shortened text below the field"
xdotool key --delay 150 BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
game_shot_until ink_at "$with_caret" || fail "the field erased shows $(ink) of ink, not the caret's $with_caret"
echo "field: ink $with_caret with the caret, $typed after typing, $erased after Backspace"

# Quit ends the program as Esc does.
game_click 700 138
e2e_wait_exit 20 || fail "still running after Quit"
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
echo "PASS"
