#!/usr/bin/env bash
# A session of the demo recorded in the virtual display (arrows held, F12, Esc) and replayed
# fast twice on SDL's dummy drivers: each replay ends with status 0, its frame log is the
# recorded run's line for line, and the screenshot F12 wrote in it is the recorded run's byte
# for byte. Damaged, cut and foreign recordings are refused with status 2 before a frame.
# Usage: scene_replay_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/scene_lib.sh"
. "$source_dir/tests/e2e/replay_lib.sh"
runs=$replays
scene_start data VORNEL_RECORD="$runs/session.vrec" VORNEL_FRAME_LOG="$runs/session.frames"
trap 'e2e_cleanup; rm -rf "$workdir" "$runs" "$replays"' EXIT

start_x=$(scene_ship_x)
scene_hold_until_ship_left_of Left "$((start_x - 20))" || { echo "FAIL: the ship did not move left"; exit 1; }
e2e_hold_key Up 0.3
e2e_hold_key Right 0.2
scene_screenshot
scene_expect_clean_exit
recorded_shot=$workdir/screen.bmp
[ -s "$runs/session.frames" ] || { echo "FAIL: the recorded run wrote no frame log"; exit 1; }
echo "recorded: $(wc -l <"$runs/session.frames") frames, $(stat -c %s "$runs/session.vrec") bytes"

replay_twice_same "$game" "$source_dir/data" "$runs/session.vrec" "$runs/session.frames" "$recorded_shot"

# The replay check gives the same verdict, and names the first frame that differs.
check="$source_dir/script/vornel-replay-check"
mkdir -p "$runs/check"
cp -r "$source_dir/data" "$runs/check/"
(cd "$runs/check" && "$check" "$game" "$runs/session.vrec" "$runs/session.frames") || { echo "FAIL: the replay check"; exit 1; }
sed '5s/ [0-9a-f]*$/ 0123456789abcdef/' "$runs/session.frames" >"$runs/changed.frames"
(cd "$runs/check" && "$check" "$game" "$runs/session.vrec" "$runs/changed.frames") 2>"$runs/check/log"
check_status=$?
[ "$check_status" = 1 ] && grep -q "frame 5: recorded 0123456789abcdef" "$runs/check/log" ||
  { echo "FAIL: the replay check passed a changed frame log (status $check_status)"; cat "$runs/check/log"; exit 1; }
head -n 3 "$runs/session.frames" >"$runs/short.frames"
(cd "$runs/check" && "$check" "$game" "$runs/session.vrec" "$runs/short.frames") 2>"$runs/check/log"
[ $? = 1 ] && grep -q "frame 4: replayed .*no such frame" "$runs/check/log" ||
  { echo "FAIL: the replay check passed a frame log with fewer frames"; cat "$runs/check/log"; exit 1; }

# A recording that cannot be replayed whole is refused before the game draws a frame.
size=$(stat -c %s "$runs/session.vrec")
head -c "$((size / 2))" "$runs/session.vrec" >"$runs/cut.vrec"
cp "$runs/session.vrec" "$runs/flipped.vrec"
printf '\x55' | dd of="$runs/flipped.vrec" bs=1 seek="$((size * 2 / 3))" conv=notrunc status=none
cmp -s "$runs/flipped.vrec" "$runs/session.vrec" && printf '\xaa' | dd of="$runs/flipped.vrec" bs=1 seek="$((size * 2 / 3))" conv=notrunc status=none
cp "$source_dir/data/star.bmp" "$runs/foreign.vrec"
: >"$runs/empty.vrec"
for bad in cut flipped foreign empty missing; do
  replay_fast "$bad" "$game" "$source_dir/data" "$runs/$bad.vrec"
  [ "$replay_status" = 2 ] || { echo "FAIL: the $bad recording gave status $replay_status, not 2"; cat "$runs/$bad/log"; exit 1; }
  grep -q "^replay: .*$bad.vrec: " "$runs/$bad/log" || { echo "FAIL: no message for the $bad recording"; cat "$runs/$bad/log"; exit 1; }
  [ ! -s "$runs/$bad/frames" ] || { echo "FAIL: the $bad recording was replayed in part"; exit 1; }
  echo "$bad: $(cat "$runs/$bad/log")"
done
echo "PASS"
