#!/usr/bin/env bash
# Where no window can be made the program does not run unseen: it ends with a non-zero status
# and says why in one line, "cannot open a display: ...", the only line on standard error (no
# library's complaint about a missing XDG_RUNTIME_DIR before it). Left to itself SDL would fall back to a
# driver that draws nowhere; the drivers without a screen are only for an environment that asks
# for them. Needs no display at all.
# Usage: hostile_no_display_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/lib.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/run" "$work/runtime"
chmod 700 "$work/runtime"
cp -r "$source_dir/data" "$work/run/"
# A display number no server answers on.
free=31999
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free - 1)); done

# what | environment (NAME=VALUE ..., on top of one without any display or driver named)
cases=(
  "no DISPLAY|"
  "a DISPLAY without a server|DISPLAY=:$free"
  "an empty SDL_VIDEODRIVER|SDL_VIDEODRIVER="
  "a video driver that does not exist|SDL_VIDEODRIVER=nosuch"
  "no DISPLAY nor XDG_RUNTIME_DIR|XDG_RUNTIME_DIR="
  "a DISPLAY without a server, an XDG_RUNTIME_DIR that is no folder|DISPLAY=:$free XDG_RUNTIME_DIR=$work/run/nothing"
)
failed=0
for case in "${cases[@]}"; do
  what=${case%%|*}
  read -r -a extra <<<"${case#*|}"
  (cd "$work/run" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work/runtime" \
     SDL_AUDIODRIVER=dummy "${extra[@]}" timeout "$E2E_DEADLINE" "$game") >"$work/out" 2>"$work/err"
  status=$?
  ours=$(grep -c '^cannot open a display: ..*$' "$work/err")
  lines=$(grep -c . "$work/err")
  last=$(tail -n 1 "$work/err")
  if [ "$status" = 124 ]; then
    echo "FAIL: $what: still running after $E2E_DEADLINE s"; failed=1
  elif [ "$status" = 0 ] || [ "$ours" != 1 ] || [ "$lines" != 1 ] || [ "${last#cannot open a display: }" = "$last" ]; then
    echo "FAIL: $what: status $status, standard error:"; cat "$work/err"; failed=1
  else
    echo "$what: status $status, \"$last\""
  fi
done
[ $failed = 0 ] && echo "PASS"
exit $failed
