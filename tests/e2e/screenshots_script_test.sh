#!/usr/bin/env bash
# script/screenshots, which makes the README's and the docs' pictures, on this build: a PNG
# for the demo and each example, each showing its scene (a screen without its
# pictures, such as the demo run where its data is missing, has only a few colours).
# Usage: screenshots_script_test.sh PATH/TO/game SOURCE_DIR
set -u
game=$1
source_dir=$2
. "$source_dir/tests/e2e/lib.sh"
e2e_require_tools || exit 77
command -v identify >/dev/null || { echo "SKIP: ImageMagick is not installed"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$source_dir/script/screenshots" "$(dirname "$game")" "$out" || { echo "FAIL: script/screenshots"; exit 1; }
# NAME, its screen's size (the examples with a mode of their own: any) and the fewest colours
# its scene shows. Every example has its picture.
checks="demo:800x600:40 panel:800x600:8 pictures:800x600:20"
for folder in "$source_dir"/examples/*/; do
  name=$(basename "$folder")
  [[ " $checks" == *" $name:"* ]] || checks+=" $name:any:2"  # a scene, not one colour
done
for entry in $checks; do
  IFS=: read -r name want least <<<"$entry"
  [ -f "$out/$name.png" ] || { echo "FAIL: no $name.png"; exit 1; }
  read -r size colours <<<"$(identify -format '%wx%h %k' "$out/$name.png")"
  [ "$want" = any ] || [ "$size" = "$want" ] || { echo "FAIL: $name.png is $size, not $want"; exit 1; }
  [ "$colours" -ge "$least" ] || { echo "FAIL: $name.png shows $colours colours, not its scene"; exit 1; }
  echo "$name.png: $size, $colours colours"
done
echo PASS
