#!/usr/bin/env bash
# The program started as a hostile environment would: with descriptors 0, 1 and 2 closed
# (each must be open on /dev/null before anything else takes its number, or library messages
# go into whatever file or connection took it), and with a named pipe as "data\star.bmp" (read
# as a missing sheet, never waited on). It runs frames, and Esc ends it with status 0.
# Usage: hostile_start_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/scene_lib.sh"
E2E_BEFORE_GAME='rm -f data/star.bmp && mkfifo data/star.bmp && exec 0<&- 1>&- 2>&-' scene_start data

for fd in 0 1 2; do
  target=$(readlink "/proc/$GAME_PID/fd/$fd")
  [ "$target" = /dev/null ] || { echo "FAIL: descriptor $fd is '$target', not /dev/null"; exit 1; }
done
echo "descriptors 0, 1 and 2 are on /dev/null"
[ -p "$workdir/data/star.bmp" ] || { echo "FAIL: data/star.bmp is no longer the pipe"; exit 1; }
scene_expect_clean_exit
