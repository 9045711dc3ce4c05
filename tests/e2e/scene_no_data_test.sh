#!/usr/bin/env bash
# Without a data directory the program runs on: the sheets stay empty, so the screen shows only
# the background and the rate text, and Esc ends it with status 0.
# Usage: scene_no_data_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/scene_lib.sh"
scene_start no-data

scene_screenshot
e2e_game_running || { echo "FAIL: the program ended without data/"; cat "$GAME_LOG"; exit 1; }
$pixels header "$workdir/screen.bmp" || exit 1
$pixels bare "$workdir/screen.bmp" || exit 1
scene_expect_clean_exit
