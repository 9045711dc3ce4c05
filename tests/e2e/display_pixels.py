#!/usr/bin/env python3
"""Reads a capture of the whole display (binary PPM, 8 bits a channel) and checks pixels.

  display_pixels.py CAPTURE.ppm X Y R G B [X Y R G B ...]

Each pixel must show the colour within 8 of each channel (the screen's 5-6-5 values widened to
8 bits). Exit status 0 when every check holds, 1 otherwise (with a line saying why).
"""
import sys

from ppm import fail, read_ppm


def main(argv):
    if len(argv) < 6 or (len(argv) - 1) % 5:
        fail(__doc__)
    w, h, pixel = read_ppm(argv[0])
    checks = list(map(int, argv[1:]))
    for i in range(0, len(checks), 5):
        x, y, r, g, b = checks[i:i + 5]
        if not (0 <= x < w and 0 <= y < h):
            fail("(%d, %d) lies outside the %dx%d display" % (x, y, w, h))
        got = pixel(x, y)
        if any(abs(a - b) > 8 for a, b in zip(got, (r, g, b))):
            fail("(%d, %d) shows %s, not (%d, %d, %d)" % (x, y, got, r, g, b))


if __name__ == "__main__":
    main(sys.argv[1:])
