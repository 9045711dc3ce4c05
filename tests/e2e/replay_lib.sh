# Helpers of the replay tests. Source after lib.sh.
#   replay_fast NAME GAME DATA_DIR RECORDING [NAME=VALUE...]
#                                              replays RECORDING fast on SDL's dummy drivers in
#                                              $replays/NAME (made, with a copy of DATA_DIR as
#                                              data/), the arguments added to its environment;
#                                              sets replay_status; its frame log is
#                                              $replays/NAME/frames, its output $replays/NAME/log
#   replay_expect_same NAME FRAMES SHOT        the replay ended with status 0, wrote FRAMES'
#                                              lines and, when SHOT is given, the same screen.bmp
#   replay_twice_same GAME DATA_DIR RECORDING FRAMES SHOT
#                                              RECORDING replayed fast twice (replay1, replay2),
#                                              each expected the same, their frame logs equal
replays=$(mktemp -d)

replay_fast() {
  local dir=$replays/$1 program=$2 data=$3 recording=$4
  shift 4
  mkdir -p "$dir"
  cp -r "$data" "$dir/data"
  (cd "$dir" && exec env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VORNEL_REPLAY="$recording" VORNEL_REPLAY_FAST=1 \
     VORNEL_FRAME_LOG="$dir/frames" "$@" timeout 120 "$program") >"$dir/log" 2>&1
  replay_status=$?
}

replay_expect_same() {
  local dir=$replays/$1
  [ "$replay_status" = 0 ] || { echo "FAIL: replay $1 ended with status $replay_status"; cat "$dir/log"; exit 1; }
  cmp "$2" "$dir/frames" || { echo "FAIL: replay $1's frame log differs from the recorded run's"; exit 1; }
  if [ -n "${3:-}" ]; then
    cmp "$3" "$dir/screen.bmp" || { echo "FAIL: replay $1's screenshot differs from the recorded run's"; exit 1; }
  fi
}

replay_twice_same() {
  local n
  for n in 1 2; do
    replay_fast "replay$n" "$1" "$2" "$3"
    replay_expect_same "replay$n" "$4" "$5"
  done
  cmp "$replays/replay1/frames" "$replays/replay2/frames" || { echo "FAIL: the replays' frame logs differ"; exit 1; }
}
