#!/usr/bin/env bash
# The layer's tests that run on both platforms (tests/LAYER/both/), as the Windows programs
# the Windows build makes of them (build-windows/tests/test_LAYER.exe), under Wine on its
# virtual desktop. Each must pass; a test that Wine answers otherwise than the platform skips
# itself there, naming the difference, and the skips are listed.
# Usage: on_both_test.sh SOURCE_DIR. Exit status 77: Wine or mingw-w64 is not installed.
set -u
source_dir=$(cd "$1" && pwd)
. "$source_dir/tests/e2e/windows/wine_game_lib.sh"
wine_game_build on_both_tests
cd "$source_dir"

run=$source_dir/build-windows/on-both-run
rm -rf "$run"
mkdir -p "$run/work"
wine_game_session "$run"
wine_crisp_text

status=0
for program in build-windows/tests/test_*.exe; do
  name=$(basename "$program" .exe)
  cp "$program" "$run/work/"
  log=$run/$name.log
  (cd "$run/work" && wine_run 120 "$name.exe" --gtest_color=no) >"$log" 2>&1 || status=1
  # The summary, each failure, and each difference with its reason.
  grep -E '^\[  PASSED  \] [0-9]+ tests?|^\[  FAILED  \] [A-Za-z].*\(' "$log" | sed "s/^/$name: /"
  awk -v name="$name" '/measured difference under Wine: / { sub(/.*measured difference under Wine: /, ""); reason = $0 }
    /^\[  SKIPPED \] .*\(/ { print name ": differs: " $4 ": " reason; reason = "" }' "$log"
  grep -q '^\[  PASSED  \]' "$log" || { echo "$name: no result; its output:"; tail -n 40 "$log"; status=1; }
done
[ "$status" = 0 ] && echo "PASS" || { echo "FAIL: see $run/*.log"; exit 1; }
