#!/usr/bin/env python3
"""Reads a capture of the fatal error's box (binary PPM) and checks what it shows: a blue
caption bar across the top with white caption text in it, then dark ink in three bands, the
message's two lines and the centred "OK" of the button. Prints the centre of the "OK" ink.

  box_pixels.py BOX.ppm

Exit status 0 when the check holds, 1 otherwise (with a line saying why).
"""
import sys

from ppm import fail, read_ppm


def main():
    w, h, pixel = read_ppm(sys.argv[1])
    if w < 150 or h < 80:
        fail("the box is only %d by %d" % (w, h))
    r, g, b = pixel(w - 4, 4)
    if not (b > r + 40 and b > g + 40):
        fail("no blue caption bar: (%d, %d, %d) at its right end" % (r, g, b))
    bar = 0
    while bar < h and pixel(w - 4, bar + 1) == (r, g, b) or bar < 2:
        bar += 1
    white = sum(1 for y in range(bar) for x in range(w // 2) if min(pixel(x, y)) > 200)
    if white < 20:
        fail("no caption text in the bar (%d white pixels)" % white)
    bands, inside, start = [], False, 0
    for y in range(bar + 1, h - 1):
        dark = [x for x in range(2, w - 2) if max(pixel(x, y)) < 96]
        if dark and not inside:
            inside, start, left, right = True, y, min(dark), max(dark)
        elif dark:
            left, right = min(left, min(dark)), max(right, max(dark))
        elif inside:
            inside = False
            bands.append((start, y, left, right + 1))
    if len(bands) != 3:
        fail("%d bands of dark ink below the caption bar, not 3 (two lines and OK): %r" % (len(bands), bands))
    first, second, ok = bands
    if first[3] - first[2] < 100 or second[3] - second[2] < 100:
        fail("the message's lines are too short: %r" % bands[:2])
    if abs((ok[2] + ok[3]) / 2 - w / 2) > 3 or ok[3] - ok[2] > 40:
        fail("the OK ink is not a short centred word: %r in a box %d wide" % (ok, w))
    print("%d %d" % ((ok[2] + ok[3]) // 2, (ok[0] + ok[1]) // 2))


if __name__ == "__main__":
    main()
