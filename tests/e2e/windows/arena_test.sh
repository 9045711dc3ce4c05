#!/usr/bin/env bash
# The arena's Windows build under Wine against the real platform: its own 640x480 mode, the
# score moving with the time that passes (TimeMicroseconds, WaitFrame), Esc opening its pause
# menu instead of ending the program, Down and Enter choosing Quit, and the exit handler keeping
# the score in %APPDATA%\arena\scores.txt (SaveFolder). An English locale: the fatal text's wide
# call makes the program's text independent of it.
# Usage: arena_test.sh SOURCE_DIR. Exit status 77: Wine or mingw-w64 is not installed.
set -u
source_dir=$(cd "$1" && pwd)
. "$source_dir/tests/e2e/windows/wine_game_lib.sh"
wine_game_build arena
cd "$source_dir"
exe=$(find build-windows/examples/arena -name arena.exe | head -n 1)
[ -n "$exe" ] || { echo "FAIL: no arena.exe"; exit 1; }

run=$source_dir/build-windows/arena-run
rm -rf "$run"
mkdir -p "$run/arena"
cp -r examples/arena/data "$exe" "$run/arena/"
wine_game_start "$run" "$run/arena/arena.exe" LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8

shot=$run/arena/screen.bmp
shots_until() {  # CMD...: screenshots until CMD holds, up to the deadline
  local deadline=$((SECONDS + WINE_DEADLINE))
  while [ "$SECONDS" -lt "$deadline" ]; do
    wine_take_shot "$shot" || { echo "FAIL: F12 wrote no screen.bmp"; exit 1; }
    "$@" >/dev/null 2>&1 && return 0
  done
  return 1
}
paused() { $screen expect "$shot" 150 330 20 24 48; }
quit_chosen() { $screen expect "$shot" 225 298 70 90 180; }
score_ink() { $screen differ "$shot" 8 8 16 8 4 90 20; }

wine_take_shot "$shot" || { echo "FAIL: F12 wrote no screen.bmp"; exit 1; }
width=$(od -An -tu4 -j 18 -N 4 "$shot" | tr -d ' ')
height=$(od -An -tu4 -j 22 -N 4 "$shot" | tr -d ' ')
[ "$width x $height" = "640 x 480" ] || { echo "FAIL: the screen is $width x $height"; exit 1; }
first=$(score_ink)
score_moved() { [ "$(score_ink)" != "$first" ]; }
shots_until score_moved || { echo "FAIL: the score never moved"; exit 1; }

wine_hold_key Escape
shots_until paused || { echo "FAIL: Esc showed no pause menu"; exit 1; }
wine_game_running || { echo "FAIL: Esc ended the program"; exit 1; }
wine_hold_key Down
shots_until quit_chosen || { echo "FAIL: Down did not choose Quit"; exit 1; }
wine_hold_key Return
deadline=$((SECONDS + WINE_DEADLINE))
while wine_game_running && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.1; done
wine_game_running && { echo "FAIL: Quit did not end the program"; exit 1; }
wait "$game_pid"
status=$?
game_pid=
[ "$status" = 0 ] || { echo "FAIL: exit status $status"; exit 1; }
scores=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Roaming/arena/scores.txt' | head -n 1)
[ -n "$scores" ] || { echo "FAIL: no arena\\scores.txt in the application-data folder"; exit 1; }
grep -Eq '^[0-9]+ -$' "$scores" || { echo "FAIL: the score kept reads '$(cat "$scores")'"; exit 1; }
echo "PASS: 640x480, Esc paused, Quit ended with status 0, $(cat "$scores") kept in $scores"
