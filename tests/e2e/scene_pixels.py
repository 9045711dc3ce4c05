#!/usr/bin/env python3
"""Reads a 16-bit "screen.bmp" of the demo and checks what it shows.

  scene_pixels.py header SCREEN            800 by 600 at 16 bits, sizes as written
  scene_pixels.py scene SCREEN DATA        background, the 300 stars, the ship at its start
  scene_pixels.py ship-x SCREEN DATA Y     prints the x of every place on row Y showing the ship
  scene_pixels.py bare SCREEN              only background outside the rate text
  scene_pixels.py whole-reads SCREEN N     N reads of the file while it is rewritten, each whole
  scene_pixels.py shown SCREEN PPM         a capture of the window (binary PPM) shows the screen at
                                           its own size (all but what moved between the two)
  scene_pixels.py shown-in SCREEN PPM X Y W H
                                           a capture of the display (binary PPM) shows the whole
                                           screen scaled into that rectangle, black around it

Exit status 0 when the check holds, 1 otherwise (with a line saying why).
"""
import struct
import sys

WIDTH, HEIGHT = 800, 600
# The screen is 5-6-5; a file may hold its pixels as such or in the format's 5-5-5 layout.
# Which one is told by the background, (15, 15, 15), at a place where nothing is drawn.
BACKGROUND_565, BACKGROUND_555 = 0x0861, 0x0421
EMPTY_PLACE = (300, 300)
BACKGROUND = BACKGROUND_565
LAYOUT_555 = False
TEXT_BOX = (0, 0, 80, 24)  # the rate text's corner: left, top, right, bottom
SHIP_W, SHIP_H = 72, 64


def fail(why):
    print("FAIL: " + why)
    sys.exit(1)


def read_screen(path):
    return parse_screen(open(path, "rb").read(), path)


def parse_screen(data, path):
    if len(data) < 54 or data[:2] != b"BM":
        fail("%s is not a bitmap" % path)
    size, off = struct.unpack_from("<I", data, 2)[0], struct.unpack_from("<I", data, 10)[0]
    w, h, planes, bits = struct.unpack_from("<iiHH", data, 18)
    image = struct.unpack_from("<I", data, 34)[0]
    return data, dict(size=size, off=off, w=w, h=h, planes=planes, bits=bits, image=image)


def screen_pixels(path):
    global BACKGROUND, LAYOUT_555
    data, hd = read_screen(path)
    if (hd["w"], hd["h"], hd["bits"]) != (WIDTH, HEIGHT, 16) or len(data) < 54 + 1600 * 600:
        fail("not an 800 by 600 16-bit screenshot: %r, %d bytes" % (hd, len(data)))
    rows = []
    for y in range(HEIGHT):
        start = 54 + (HEIGHT - 1 - y) * 1600  # bottom row first
        rows.append(struct.unpack_from("<800H", data, start))
    x, y = EMPTY_PLACE
    if rows[y][x] not in (BACKGROUND_565, BACKGROUND_555):
        fail("(%d, %d) is 0x%04X, not the background" % (x, y, rows[y][x]))
    LAYOUT_555 = rows[y][x] == BACKGROUND_555
    BACKGROUND = rows[y][x]
    return rows


def sheet(path):
    """A 24-bit sheet as rows of screen values (None where the key is), converted as the
    display does, by truncation, into the layout of the screenshot read last."""
    data = open(path, "rb").read()
    w, h, _, bits = struct.unpack_from("<iiHH", data, 18)
    if bits != 24:
        fail("%s is not a 24-bit bitmap" % path)
    pitch = (w * 3 + 3) & ~3
    rows = []
    for y in range(h):
        start = 54 + (h - 1 - y) * pitch
        row = []
        for x in range(w):
            b, g, r = data[start + 3 * x:start + 3 * x + 3]
            if (r, g, b) == (255, 0, 255):
                row.append(None)
            elif LAYOUT_555:
                row.append((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3))
            else:
                row.append((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3))
        rows.append(row)
    return rows


def stars():
    """The star field: the generator's first 600 draws, x before y."""
    state, out = 1, []
    for _ in range(600):
        state = (state * 214013 + 2531011) & 0xFFFFFFFF
        out.append((state >> 16) & 0x7FFF)
    return [(out[2 * i] % WIDTH, out[2 * i + 1] % HEIGHT) for i in range(300)]


def steady_ship_pixels(data_dir):
    """The pixels of the ship that are the same in all 32 frames: (dx, dy, value)."""
    ships = sheet(data_dir + "/ostrane2.bmp")
    steady = []
    for dy in range(SHIP_H):
        for dx in range(SHIP_W):
            values = {ships[(k // 8) * SHIP_H + dy][(k % 8) * SHIP_W + dx] for k in range(32)}
            if len(values) == 1 and None not in values:
                steady.append((dx, dy, values.pop()))
    if len(steady) < 500:
        fail("the ship sheet has too few steady pixels to find the ship by")
    return steady


def ship_at(rows, x, y, steady):
    return all(rows[y + dy][x + dx] == v for dx, dy, v in steady)


def main():
    what, path = sys.argv[1], sys.argv[2]
    if what == "header":
        data, hd = read_screen(path)
        want = dict(size=960054, off=54, w=800, h=600, planes=1, bits=16, image=960000)
        if hd != want or len(data) != 960054:
            fail("header %r, %d bytes; wanted %r" % (hd, len(data), want))
    elif what == "scene":
        rows = screen_pixels(path)
        steady = steady_ship_pixels(sys.argv[3])
        if not ship_at(rows, 364, 504, steady):
            fail("the ship is not at (364, 504)")
        for i, (x, y) in enumerate(stars()):
            if x + 8 < WIDTH and y + 8 < HEIGHT and rows[y + 8][x + 8] == BACKGROUND:
                fail("star %d at (%d, %d) is not drawn" % (i + 1, x, y))
        for x, y in [(0, 599), (799, 599), (700, 30)]:
            if rows[y][x] != BACKGROUND:
                fail("(%d, %d) is 0x%04X, not the background" % (x, y, rows[y][x]))
    elif what == "ship-x":
        rows = screen_pixels(path)
        steady = steady_ship_pixels(sys.argv[3])
        y = int(sys.argv[4])
        print(" ".join(str(x) for x in range(WIDTH - SHIP_W + 1) if ship_at(rows, x, y, steady)))
    elif what == "bare":
        rows = screen_pixels(path)
        left, top, right, bottom = TEXT_BOX
        text = 0
        for y in range(HEIGHT):
            for x in range(WIDTH):
                inside = left <= x < right and top <= y < bottom
                if rows[y][x] != BACKGROUND:
                    if not inside:
                        fail("(%d, %d) is 0x%04X: something besides the text is drawn" % (x, y, rows[y][x]))
                    text += 1
        if text == 0:
            fail("the rate text is missing")
    elif what == "whole-reads":
        want = dict(size=960054, off=54, w=800, h=600, planes=1, bits=16, image=960000)
        for i in range(int(sys.argv[3])):
            try:
                data = open(path, "rb").read()
            except FileNotFoundError:
                fail("read %d: %s is missing while it is rewritten" % (i + 1, path))
            if len(data) != 960054:
                fail("read %d: %d bytes, a part-written file" % (i + 1, len(data)))
            data, hd = parse_screen(data, path)
            if hd != want:
                fail("read %d: header %r" % (i + 1, hd))
    elif what == "shown":
        rows = screen_pixels(path)
        capture = open(sys.argv[3], "rb").read().split(b"\n", 3)
        if capture[0] != b"P6" or capture[1].split() != [b"800", b"600"] or capture[2] != b"255":
            fail("the window's capture is not 800 by 600: %r" % capture[:3])
        pixels = capture[3]
        same = 0
        for y in range(HEIGHT):
            for x in range(WIDTH):
                # Compared in 5 bits a channel, all that a 5-5-5 file keeps.
                v = rows[y][x]
                if LAYOUT_555:
                    want = (v >> 10 & 31, v >> 5 & 31, v & 31)
                else:
                    want = (v >> 11, v >> 6 & 31, v & 31)
                i = 3 * (y * WIDTH + x)
                same += (pixels[i] >> 3, pixels[i + 1] >> 3, pixels[i + 2] >> 3) == want
        # Stars twinkle and the rate text changes between the screenshot and the capture.
        if same < WIDTH * HEIGHT * 95 // 100:
            fail("only %d of the window's pixels show the screenshot's" % same)
    elif what == "shown-in":
        rows = screen_pixels(path)
        capture = open(sys.argv[3], "rb").read().split(b"\n", 3)
        if capture[0] != b"P6" or capture[2] != b"255":
            fail("the display's capture is no binary PPM: %r" % capture[:3])
        cw, ch = map(int, capture[1].split())
        pixels = capture[3]
        x0, y0, w, h = map(int, sys.argv[4:8])
        if x0 < 0 or y0 < 0 or x0 + w > cw or y0 + h > ch:
            fail("the rectangle %d,%d %dx%d leaves the %dx%d display" % (x0, y0, w, h, cw, ch))

        def shown(x, y):
            i = 3 * (y * cw + x)
            return (pixels[i] >> 3, pixels[i + 1] >> 3, pixels[i + 2] >> 3)
        same = tried = 0
        for sy in range(0, HEIGHT, 6):
            for sx in range(0, WIDTH, 8):
                v = rows[sy][sx]
                want = (v >> 10 & 31, v >> 5 & 31, v & 31) if LAYOUT_555 else (v >> 11, v >> 6 & 31, v & 31)
                # The middle of the screen pixel's place in the rectangle.
                same += shown(x0 + (2 * sx + 1) * w // (2 * WIDTH), y0 + (2 * sy + 1) * h // (2 * HEIGHT)) == want
                tried += 1
        if same < tried * 90 // 100:
            fail("only %d of %d places in the rectangle show the screenshot's pixels" % (same, tried))
        outside = [(x, y) for x in range(0, cw, 16) for y in range(0, ch, 16)
                   if not (x0 <= x < x0 + w and y0 <= y < y0 + h) and shown(x, y) != (0, 0, 0)]
        if outside:
            fail("%d places around the rectangle are not black, such as %r" % (len(outside), outside[0]))
    else:
        fail("unknown check " + what)


if __name__ == "__main__":
    main()
