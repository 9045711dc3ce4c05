#!/usr/bin/env python3
"""Reads a "screen.bmp" written by F12 (800 by 600, 16 bits stored as 5-5-5) and checks it.

  screen.py complete SCREEN              the file holds all the bytes its header gives
  screen.py expect SCREEN X Y R G B      the pixel at (X, Y) is the colour MakeColor(R, G, B)
                                         draws, as the file stores it
  screen.py box SCREEN R G B             prints "left top right bottom" (inclusive) of the
                                         pixels of that colour, or fails when there are none
  screen.py count SCREEN R G B [L T W H] prints how many pixels of the rectangle (the whole
                                         screen by default) have that colour

Exit status 0 when the check holds, 1 otherwise (with a line saying why).
"""
import struct
import sys


def fail(why):
    print("FAIL: " + why)
    sys.exit(1)


def header(data):
    if len(data) < 54 or data[:2] != b"BM":
        fail("not a bitmap")
    size, off = struct.unpack_from("<I", data, 2)[0], struct.unpack_from("<I", data, 10)[0]
    w, h, _, bits = struct.unpack_from("<iiHH", data, 18)
    return size, off, w, h, bits


def pixels(path):
    data = open(path, "rb").read()
    size, off, w, h, bits = header(data)
    if bits != 16 or w <= 0 or h <= 0 or len(data) < off + w * 2 * h:
        fail("%s: not a whole 16-bit picture (%dx%d, %d bits, %d bytes)" % (path, w, h, bits, len(data)))
    row_bytes = (w * 2 + 3) & ~3
    rows = []
    for y in range(h):
        start = off + (h - 1 - y) * row_bytes  # bottom row first
        rows.append(struct.unpack_from("<%dH" % w, data, start))
    return rows


def stored(r, g, b):
    """MakeColor's 5-6-5 value at 16 bits (truncating), as the file's 5-5-5 layout keeps it."""
    r, g, b = r & 255, g & 255, b & 255
    return (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3)


def main(argv):
    if len(argv) < 2:
        fail(__doc__)
    command, path = argv[0], argv[1]
    if command == "complete":
        data = open(path, "rb").read()
        size = header(data)[0]
        if len(data) != size:
            fail("%s holds %d bytes of %d" % (path, len(data), size))
        return
    rows = pixels(path)
    if command == "expect":
        x, y, r, g, b = map(int, argv[2:7])
        got, want = rows[y][x], stored(r, g, b)
        if got != want:
            fail("(%d, %d) is 0x%04X, not 0x%04X (%d, %d, %d)" % (x, y, got, want, r, g, b))
    elif command == "box":
        want = stored(*map(int, argv[2:5]))
        hits = [(x, y) for y, row in enumerate(rows) for x, p in enumerate(row) if p == want]
        if not hits:
            fail("no pixel of colour 0x%04X" % want)
        xs, ys = [p[0] for p in hits], [p[1] for p in hits]
        print(min(xs), min(ys), max(xs), max(ys))
    elif command == "count":
        want = stored(*map(int, argv[2:5]))
        left, top, width, height = map(int, argv[5:9]) if len(argv) >= 9 else (0, 0, len(rows[0]), len(rows))
        print(sum(1 for y in range(top, top + height) for x in range(left, left + width) if rows[y][x] == want))
    else:
        fail("unknown command " + command)


if __name__ == "__main__":
    main(sys.argv[1:])
