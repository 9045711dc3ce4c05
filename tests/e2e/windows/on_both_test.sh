#!/usr/bin/env bash
# The layer's tests that run on both platforms (tests/LAYER/both/), as the Windows programs
# the Windows build makes of them (build-windows/tests/test_LAYER.exe), under Wine on its
# virtual desktop. Each must pass; a test that Wine answers otherwise than the platform skips
# itself there, naming the difference, and the skips are listed.
# Usage: on_both_test.sh SOURCE_DIR. Exit status 77: Wine or mingw-w64 is not installed.
set -u
source_dir=$(cd "$1" && pwd)
. "$source_dir/windows/wine_session.sh"
wine_tools_present || { echo "SKIP: wine, mingw-w64, Xvfb or xdotool missing"; exit 77; }

cd "$source_dir"
[ -f build-windows/CMakeCache.txt ] || cmake --preset windows >/dev/null || exit 1
cmake --build --preset windows --target on_both_tests >/dev/null || { echo "FAIL: Windows build"; exit 1; }

run=$source_dir/build-windows/on-both-run
rm -rf "$run"
mkdir -p "$run/work"
trap wine_session_stop EXIT
wine_session_start "$run/session" || { echo "FAIL: no Wine session"; exit 1; }
# Text at the default quality follows the system's smoothing setting, which Wine takes from
# fontconfig's; our layer draws it as a system without smoothing does, and so is the session set.
mkdir -p "$HOME/.config/fontconfig"
cat >"$HOME/.config/fontconfig/fonts.conf" <<'XML'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><match target="font"><edit name="antialias" mode="assign"><bool>false</bool></edit></match></fontconfig>
XML
timeout 60 wineserver -w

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
