#!/usr/bin/env python3
"""8-, 16- and 32-bit screens in the canvas (tests/web/programs/screen_depths.cpp): every
canvas pixel is the screen's pixel as the file the program wrote of it says, an 8-bit one its
palette's colour, a 16-bit one its channels widened, a 32-bit one exactly; opaque, and the
canvas scaled to fill the 1024 by 768 viewport with the screen's aspect."""
import struct
import unittest

import web_lib


def file_colours(data):
    """A bitmap's pixels as (red, green, blue) of 8 bits, top row first, and how many of the
    high bits of each channel the file holds."""
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    pitch = (width * bits // 8 + 3) & ~3
    palette = [tuple(data[54 + 4 * i + k] for k in (2, 1, 0)) for i in range(256)] if bits == 8 else None
    rows = []
    for y in range(height):
        start = offset + (height - 1 - y) * pitch
        row = []
        for x in range(width):
            if bits == 8:
                row.append(palette[data[start + x]])
            elif bits == 16:
                p = data[start + 2 * x] | data[start + 2 * x + 1] << 8
                row.append(((p >> 10 & 31) << 3, (p >> 5 & 31) << 3, (p & 31) << 3))
            else:
                b, g, r = data[start + 4 * x:start + 4 * x + 3]
                row.append((r, g, b))
        rows.append(row)
    return width, height, rows, 5 if bits == 16 else 8


class ScreenDepthsTest(unittest.TestCase):
    def test_each_depth_shows_the_screens_own_colours(self):
        with web_lib.page_run() as run:
            page = run.open("screen_depths")
            for depth in (8, 16, 32):
                page.wait_console("depths: shown %d" % depth)
                data = page.read_file("/depth%d.bmp" % depth)
                canvas = page.canvas_pixels()
                width, height, rows, kept = file_colours(data)
                self.assertEqual(page.canvas_size(), (width, height))
                mask = (0xFF << (8 - kept)) & 0xFF
                wrong = []
                for y in range(height):
                    for x in range(width):
                        at = 4 * (y * width + x)
                        shown = tuple(c & mask for c in canvas[at:at + 3])
                        if shown != rows[y][x] or canvas[at + 3] != 255:
                            wrong.append((x, y, tuple(canvas[at:at + 4]), rows[y][x]))
                self.assertEqual(wrong[:5], [], "%d-bit: %d pixels differ" % (depth, len(wrong)))
                self.assertGreater(len(set(c for row in rows for c in row)), 40, "too few colours drawn")
                page.hold_key("Space", 0.15)
            page.wait_for("Module.ended === true", 30, "the program's end")
            self.assertEqual(page.evaluate("Module.exitStatus"), 0)
            # 800 by 600 fills the 1024 by 768 viewport exactly.
            style = page.evaluate("[Module.canvas.style.left, Module.canvas.style.top, Module.canvas.style.width, "
                                  "Module.canvas.style.height]")
            self.assertEqual(style, ["0px", "0px", "1024px", "768px"])


if __name__ == "__main__":
    web_lib.main()
