#!/usr/bin/env bash
# The panel on a machine without a sound device (ALSA with no devices configured): the only
# word on its output is one line saying that sound is off, not ALSA's reports of every device
# it looked for; the program runs, its sound slots play in silence (a lamp lights while its
# sound plays and goes out when it is over) and Esc ends it with status 0.
# Usage: example_panel_no_sound_test.sh PATH/TO/panel SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/game_lib.sh"
ldconfig -p 2>/dev/null | grep -q 'libasound\.so\.2 ' || { echo "SKIP: no ALSA library"; exit 77; }

game_prepare "$source_dir/examples/panel/data"
: >"$game_workdir/no-devices.conf"
game_start "$game" "$game_workdir" SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="$game_workdir/no-devices.conf"

# The looping tone's lamp lights while it plays and goes out once it is stopped; the click
# (0.3 s, too short to catch by screenshot) plays beside it and ends by itself.
game_move 700 500
game_shot  # frames run
game_click 514 138
game_shot_until pixel_is 610 224 40 230 60 || fail "the tone does not play in silence"
game_click 514 138
game_shot_until pixel_is 610 224 30 60 30 || fail "the tone does not stop"
game_click 114 138
game_shot_until pixel_is 610 254 30 60 30 || fail "the silent click never ends"
game_quit

said=$(grep -vc '^$' "$GAME_LOG")
off=$(grep -c '^sound is off' "$GAME_LOG")
[ "$said" = 1 ] && [ "$off" = 1 ] || fail "the output is not one line saying that sound is off"
echo "PASS: $(cat "$GAME_LOG")"
