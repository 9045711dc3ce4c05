#!/usr/bin/env bash
# script/new-game with the folders a careless user gives it: each folder name's program name
# (names CMake keeps for itself, accents, spaces, other scripts, a leading digit or dot), and
# the games named after reserved names configured and built against the installed framework;
# a plain file, a folder that is not empty and a folder below a file refused, with nothing
# written and a message that says why.
# Usage: new_game_test.sh BUILD_DIR SOURCE_DIR C++_COMPILER
set -u -o pipefail
build_dir=$1
source_dir=$2
cxx=$3
new_game=$source_dir/script/new-game
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# FOLDER NAME -> PROGRAM NAME
cases=(
  "all|game_all" "clean|game_clean" "help|game_help" "install|game_install" "test|game_test"
  "package|game_package" "package_source|game_package_source" "edit_cache|game_edit_cache"
  "über|uber" "Crème brûlée|Creme_brulee" "my game|my_game" "игра|game" "1st|game_1st"
  ".hidden|game_.hidden" "a//b|b" "Space_Rocks-2.0|Space_Rocks-2.0"
)
for entry in "${cases[@]}"; do
  folder=${entry%%|*}
  want=${entry#*|}
  dir=$work/games/$folder
  out=$("$new_game" "$dir" 2>&1) || fail "new-game $folder: $out"
  got=$(sed -n 's/^project(\([^ ]*\) .*/\1/p' "$dir/CMakeLists.txt")
  [ "$got" = "$want" ] || fail "the folder \"$folder\" gives the program \"$got\", not \"$want\""
  grep -q "^vornel_add_game($want " "$dir/CMakeLists.txt" || fail "\"$folder\": vornel_add_game is not for $want"
  grep -q "$want" <<<"$out" || fail "new-game does not say the program's name $want: $out"
  for file in CMakeLists.txt CMakePresets.json README.md game.cpp data .gitignore; do
    [ -e "$dir/$file" ] || fail "\"$folder\": no $file"
  done
  echo "\"$folder\" -> $want"
done

# The reserved names build: configured and built as the folder's README says, with the
# framework installed.
prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null || fail "cmake --install"
for folder in all test; do
  dir=$work/games/$folder
  (cd "$dir" && cmake --preset native -DVORNEL_ROOT="$prefix" -DCMAKE_CXX_COMPILER="$cxx" &&
     cmake --build --preset native) >"$work/$folder.log" 2>&1 || { cat "$work/$folder.log"; fail "the game in $folder/ does not build"; }
  [ -x "$dir/build/game_$folder" ] && [ -f "$dir/build/data/README" ] || fail "$folder/: no build/game_$folder with data/ beside it"
done
echo "the games in all/ and test/ build"

# vornel_add_game refuses a DATA that is not a folder, saying so, when the game is configured.
dir=$work/games/all
echo "not a folder" >"$dir/data.txt"
sed -i 's/^vornel_add_game(game_all game.cpp DATA data)$/vornel_add_game(game_all game.cpp DATA data.txt)/' "$dir/CMakeLists.txt"
grep -q 'DATA data.txt)$' "$dir/CMakeLists.txt" || fail "the template's vornel_add_game line is not as this test expects"
out=$(cd "$dir" && cmake --preset native -DVORNEL_ROOT="$prefix" 2>&1) && fail "a DATA file was taken as a folder"
grep -q "DATA data.txt is not a folder" <<<"$out" || fail "a DATA file gave: $out"

# Refusals: a plain file, a folder that is not empty, a folder below a file. Nothing changes.
echo "a plain file" >"$work/plain"
mkdir -p "$work/full" && echo "mine" >"$work/full/notes.txt"
refused() {  # DIR WORDS: new-game DIR fails and says WORDS
  local out
  out=$("$new_game" "$1" 2>&1) && fail "new-game $1 succeeded"
  grep -q "$2" <<<"$out" || fail "new-game $1 says \"$out\", not \"$2\""
}
refused "$work/plain" "is a file, not a folder"
[ "$(cat "$work/plain")" = "a plain file" ] || fail "the plain file was changed"
refused "$work/full" "not empty"
[ "$(ls -A "$work/full")" = notes.txt ] && [ "$(cat "$work/full/notes.txt")" = mine ] || fail "the full folder was changed"
refused "$work/plain/game" "is a file"
[ -z "$(find "$work" -maxdepth 1 -name '.new-game*')" ] || fail "new-game left its work folder behind"
echo "PASS"
