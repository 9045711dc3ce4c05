#!/usr/bin/env bash
# "screen.bmp" under attack. A named pipe at the name is replaced by the picture (opening it
# would wait for ever); a program reading the file while F12 is held only ever sees a whole
# picture; under a file-size limit below the picture's size F12 leaves the old file as it was
# and the program runs on (it is not killed), saying once that the picture could not be
# written, and once the limit is lifted F12 writes again.
# Usage: hostile_screenshot_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
command -v prlimit >/dev/null || { echo "SKIP: prlimit is not installed"; exit 77; }
. "$source_dir/tests/e2e/scene_lib.sh"
E2E_BEFORE_GAME='[ -p screen.bmp ] || mkfifo screen.bmp' scene_start data
[ -f "$workdir/screen.bmp" ] && [ ! -p "$workdir/screen.bmp" ] || { echo "FAIL: the pipe is still there"; exit 1; }

shot=$workdir/screen.bmp
xdotool keydown F12
$pixels whole-reads "$shot" 300
read_status=$?
xdotool keyup F12
[ $read_status = 0 ] || exit 1
echo "300 reads while F12 was held, each a whole picture"

# The limit is set on the running program, so F12 is known to work up to this point. A write
# begun before it may still be renamed into place: once no temporary file is left, every write
# still to come started under the limit. The old file is then one the program did not write.
prlimit --pid "$GAME_PID" --fsize=500000: || { echo "FAIL: prlimit"; exit 1; }
no_write_under_way() { ! ls "$workdir"/screen.bmp.*.tmp >/dev/null 2>&1; }
e2e_wait_for "$E2E_DEADLINE" no_write_under_way || { echo "FAIL: a write stays under way"; exit 1; }
cp "$source_dir/data/star.bmp" "$shot"
before=$(md5sum <"$shot")
e2e_hold_key F12 2
# Checked while the limit holds: a frame that saw F12 late may still write once it is lifted.
e2e_game_running || { echo "FAIL: the program ended while writing past the file-size limit"; cat "$GAME_LOG"; exit 1; }
[ "$(md5sum <"$shot")" = "$before" ] || {
  echo "FAIL: the old screen.bmp changed under the limit: now $(stat -c %s "$shot") bytes"; exit 1
}
failures=$(grep -c 'screen.bmp could not be written' "$GAME_LOG")
[ "$failures" = 1 ] || { echo "FAIL: $failures lines about the failed writes, not one:"; cat "$GAME_LOG"; exit 1; }
prlimit --pid "$GAME_PID" --fsize=unlimited:
scene_screenshot
$pixels header "$shot" || exit 1
e2e_quit_with_escape || { echo "FAIL: still running after Esc"; cat "$GAME_LOG"; exit 1; }
[ "$GAME_STATUS" = 0 ] || { echo "FAIL: exit status $GAME_STATUS"; cat "$GAME_LOG"; exit 1; }
# Every failed write removed its partial file.
left=$(cd "$workdir" && ls | grep -v '^data$\|^screen\.bmp$')
[ -z "$left" ] || { echo "FAIL: files left behind: $left"; exit 1; }
echo "PASS"
