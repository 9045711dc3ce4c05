"""Reads the captures the end-to-end tests take with ImageMagick's `import`: binary PPM, 8 bits
a channel."""
import sys


def fail(why):
    print("FAIL: " + why)
    sys.exit(1)


def read_ppm(path):
    """The capture's width, height and a function giving the (r, g, b) of the pixel (x, y)."""
    data = open(path, "rb").read()
    fields, at = [], 0
    while len(fields) < 4:  # magic, width, height, maximum, each after white space
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while at < len(data) and not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    if fields[0] != b"P6" or fields[3] != b"255":
        fail("%s is not an 8-bit binary PPM" % path)
    w, h = int(fields[1]), int(fields[2])
    pixels = data[at + 1:]
    if len(pixels) < w * h * 3:
        fail("%s is short" % path)
    return w, h, lambda x, y: tuple(pixels[3 * (y * w + x):3 * (y * w + x) + 3])
