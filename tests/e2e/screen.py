#!/usr/bin/env python3
"""Reads a "screen.bmp" written by F12 (the screen's size, 16 bits stored as 5-5-5) and checks it.

  screen.py complete SCREEN              the file holds all the bytes its header gives
  screen.py size SCREEN                  prints "width height" of the picture
  screen.py expect SCREEN X Y R G B      the pixel at (X, Y) is the colour MakeColor(R, G, B)
                                         draws, as the file stores it
  screen.py box SCREEN R G B             prints "left top right bottom" (inclusive) of the
                                         pixels of that colour, or fails when there are none
  screen.py count SCREEN R G B [L T W H] prints how many pixels of the rectangle (the whole
                                         screen by default) have that colour
  screen.py differ SCREEN R G B L T W H  prints how many pixels of the rectangle have another
  screen.py matches SCREEN X Y SHEET SX SY W H [Z [R G B]]
                                         the screen from (X, Y) shows the 24-bit SHEET's
                                         rectangle (SX, SY, W, H) scaled Z times (1 by default);
                                         with R G B its magenta pixels show that colour instead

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


def sheet_pixels(path):
    data = open(path, "rb").read()
    _, off, w, h, bits = header(data)
    if bits != 24:
        fail("%s is not a 24-bit bitmap" % path)
    row_bytes = (w * 3 + 3) & ~3
    rows = []
    for y in range(h):
        start = off + (h - 1 - y) * row_bytes
        row = data[start:start + w * 3]
        rows.append([(row[i + 2], row[i + 1], row[i]) for i in range(0, w * 3, 3)])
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
    if command == "size":
        print(len(rows[0]), len(rows))
    elif command == "expect":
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
    elif command == "matches":
        x, y = int(argv[2]), int(argv[3])
        sheet = sheet_pixels(argv[4])
        sx, sy, w, h = map(int, argv[5:9])
        zoom = int(argv[9]) if len(argv) > 9 else 1
        behind = stored(*map(int, argv[10:13])) if len(argv) > 12 else None
        for j in range(h * zoom):
            for i in range(w * zoom):
                source = sheet[sy + j // zoom][sx + i // zoom]
                want = behind if behind is not None and source == (255, 0, 255) else stored(*source)
                got = rows[y + j][x + i]
                if got != want:
                    fail("(%d, %d) is 0x%04X, not 0x%04X from the sheet's (%d, %d)"
                         % (x + i, y + j, got, want, sx + i // zoom, sy + j // zoom))
    elif command == "differ":
        want = stored(*map(int, argv[2:5]))
        left, top, width, height = map(int, argv[5:9])
        print(sum(1 for y in range(top, top + height) for x in range(left, left + width) if rows[y][x] != want))
    else:
        fail("unknown command " + command)


if __name__ == "__main__":
    main(sys.argv[1:])
