#!/usr/bin/env python3
"""Compares two F12 screenshots (800 by 600, 16 bits) pixel by pixel.

  compare_shots.py OURS WINE [NAME:L,T,W,H ...]

Prints the number of differing pixels in all, then for each named rectangle the number of
differing pixels inside it, then those outside every rectangle, with the box that holds them.
Exit status 0 when no pixel differs outside the rectangles, 1 otherwise.
"""
import struct
import sys


def pixels(path):
    data = open(path, "rb").read()
    off = struct.unpack_from("<I", data, 10)[0]
    w, h, _, bits = struct.unpack_from("<iiHH", data, 18)
    if data[:2] != b"BM" or bits != 16 or len(data) < off + abs(w) * abs(h) * 2:
        print("FAIL: %s is not a whole 16-bit picture" % path)
        sys.exit(1)
    rows = [data[off + y * w * 2: off + (y + 1) * w * 2] for y in range(abs(h))]
    if h > 0:
        rows.reverse()
    return w, abs(h), rows


def main(argv):
    w, h, ours = pixels(argv[0])
    w2, h2, wine = pixels(argv[1])
    if (w, h) != (w2, h2):
        print("FAIL: %dx%d against %dx%d" % (w, h, w2, h2))
        return 1
    boxes = []
    for region in argv[2:]:
        name, numbers = region.split(":")
        l, t, bw, bh = map(int, numbers.split(","))
        boxes.append([name, l, t, l + bw, t + bh, 0])
    total = 0
    outside = 0
    box = [w, h, -1, -1]
    for y in range(h):
        a, b = ours[y], wine[y]
        if a == b:
            continue
        for x in range(w):
            if a[2 * x:2 * x + 2] == b[2 * x:2 * x + 2]:
                continue
            total += 1
            for k in boxes:
                if k[1] <= x < k[3] and k[2] <= y < k[4]:
                    k[5] += 1
                    break
            else:
                outside += 1
                box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
    print("%d pixels differ" % total)
    for k in boxes:
        print("  %s: %d" % (k[0], k[5]))
    if outside:
        print("  outside the known differences: %d, within %d,%d to %d,%d" % (outside, *box))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
