#!/usr/bin/env bash
# A game that defines functions and a variable of the framework's internal names links against
# the archive, and each side calls its own: the game sees its own start called once (by itself),
# its own table as it made it after the framework started (and cleared its own table), and its
# own vector of its own timers, which the framework's growing list of timers leaves whole.
# Usage: own_names_test.sh linux PROGRAM SOURCE_DIR
#        own_names_test.sh windows SOURCE_DIR   (builds the Windows preset's own_names.exe, runs
#                                                it under Wine; 77 where Wine or mingw-w64 is missing)
set -u
platform=$1
expected="starts 1, table kept, timers 3 2"
if [ "$platform" = linux ]; then
  program=$2
  source_dir=$(cd "$3" && pwd)
  . "$source_dir/tests/e2e/lib.sh"
  e2e_require_tools || exit 77
  run=$(mktemp -d)
  mkdir "$run/work"
  trap 'rm -rf "$run"' EXIT
  e2e_start_display || { echo "FAIL: no display"; exit 1; }
  (cd "$run/work" && timeout 60 "$program") >"$run/log" 2>&1 ||
    { cat "$run/log"; echo "FAIL: own_names ended with $?"; exit 1; }
else
  source_dir=$(cd "$2" && pwd)
  . "$source_dir/tests/e2e/windows/wine_game_lib.sh"
  wine_game_build own_names
  cd "$source_dir"
  run=$source_dir/build-windows/own-names-run
  rm -rf "$run"
  mkdir -p "$run/work"
  cp build-windows/own_names.exe "$run/work/"
  trap wine_session_stop EXIT
  wine_session_start "$run/session" || { echo "FAIL: no Wine session"; exit 1; }
  (cd "$run/work" && wine_run 120 own_names.exe) >"$run/log" 2>&1 ||
    { cat "$run/log"; echo "FAIL: own_names.exe ended with $?"; exit 1; }
fi
seen=$(tr -d "\r" <"$run/work/own_names.txt" 2>/dev/null)  # Windows writes text lines with CR LF
[ "$seen" = "$expected" ] || { echo "FAIL: the game saw \"$seen\", not \"$expected\""; exit 1; }
echo "PASS: $seen"
