#!/usr/bin/env python3
"""Reads what SDL's disk audio driver wrote: 32-bit float stereo frames at 44,100 Hz.

  audio.py size FILE                 prints the bytes written so far
  audio.py burst FILE OFFSET         prints "peak-left peak-right seconds" of the first sound
                                     after byte OFFSET, once it has ended (0.1 s of silence
                                     follows)
  audio.py frequency FILE OFFSET     prints the frequency in Hz of the last 0.25 s written,
                                     once 0.6 s have been written after OFFSET
  audio.py silent FILE OFFSET        holds once 0.3 s have been written after OFFSET and the
                                     last 0.2 s are silent

Exit status 0 when the answer is there, 1 otherwise (not yet, or not so).
"""
import array
import os
import sys

RATE = 44100
FRAME = 8  # two 4-byte floats
QUIET = 1e-4


def frames(path, offset):
    offset -= offset % FRAME
    with open(path, "rb") as f:
        f.seek(offset)
        data = f.read()
    data = data[: len(data) - len(data) % FRAME]
    samples = array.array("f")
    samples.frombytes(data)
    if sys.byteorder != "little":
        samples.byteswap()
    return samples[0::2], samples[1::2]


def not_yet(why):
    print(why)
    sys.exit(1)


def main(argv):
    command, path = argv[0], argv[1]
    if command == "size":
        print(os.path.getsize(path))
        return
    left, right = frames(path, int(argv[2]))
    n = len(left)
    if command == "burst":
        loud = [i for i in range(n) if abs(left[i]) > QUIET or abs(right[i]) > QUIET]
        if not loud:
            not_yet("no sound yet")
        first, last = loud[0], loud[-1]
        if n - last < RATE // 10:
            not_yet("the sound has not ended")
        print("%.5f %.5f %.4f" % (max(abs(v) for v in left[first:last + 1]),
                                  max(abs(v) for v in right[first:last + 1]), (last + 1 - first) / RATE))
    elif command == "frequency":
        if n < RATE * 6 // 10:
            not_yet("not enough written")
        tail = left[n - RATE // 4:]
        rising = sum(1 for a, b in zip(tail, tail[1:]) if a < 0 <= b)
        print(round(rising * 4))
    elif command == "silent":
        if n < RATE * 3 // 10:
            not_yet("not enough written")
        tail = left[n - RATE // 5:] + right[n - RATE // 5:]
        if any(abs(v) > QUIET for v in tail):
            not_yet("still sounding")
    else:
        not_yet("unknown command " + command)


if __name__ == "__main__":
    main(sys.argv[1:])
