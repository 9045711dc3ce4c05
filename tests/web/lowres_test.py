#!/usr/bin/env python3
"""The low-resolution example in the page: the tab titled as the game sets it, the canvas
holding its 320 by 200 screen and placed in the 1024 by 768 viewport as the page's scale= asks
(aspect by default, integer, stretch), and 20 quick taps of Space, each press and release sent
together, counted by KeyPresses and by GetAsyncKeyState's bit 0 on the browser's backend."""
import time

import web_lib

# Where each scaling puts a 320 by 200 screen in the 1024 by 768 viewport: x, y, width, height.
PLACES = {
    "": (0, 64, 1024, 640),
    "aspect": (0, 64, 1024, 640),
    "integer": (32, 84, 960, 600),
    "stretch": (0, 0, 1024, 768),
    "nonsense": (0, 64, 1024, 640),
}
BACKGROUND = (16, 16, 24)
GREEN = (0, 255, 0)
ORANGE = (255, 128, 0)


class LowresTest(web_lib.SharedBrowserTest):
    def open(self, scale):
        page = self.run_.open("lowres", query="&scale=" + scale if scale else "")
        page.wait_frames(5)
        return page

    def test_each_scaling_places_the_canvas_and_the_tab_has_the_games_title(self):
        for scale, place in PLACES.items():
            with self.subTest(scale=scale):
                page = self.open(scale)
                self.assertEqual(page.evaluate("document.title"), "lowres")
                self.assertEqual(page.canvas_size(), (320, 200))
                rect = page.evaluate("(() => { const r = Module.canvas.getBoundingClientRect();"
                                     " return [r.left, r.top, r.width, r.height]; })()")
                self.assertEqual(tuple(round(v) for v in rect), place)
                page.hold_key("Escape", 0.15)
                page.wait_for("Module.ended === true", 30, "the program's end")
                page.close()

    def test_twenty_quick_taps_are_counted_both_ways(self):
        page = self.open("integer")

        def pixel(pixels, x, y):
            at = 4 * (y * 320 + x)
            return tuple(pixels[at:at + 3])

        def near(got, want):
            return all(abs(a - b) <= 8 for a, b in zip(got, want))

        for _ in range(20):
            page.key("Space", True)
            page.key("Space", False)
            page.wait_frames(3)  # a few frames between taps, as a quick player's are
        deadline = time.time() + 30
        while True:
            pixels = page.canvas_pixels()
            rows = [(pixel(pixels, 8 + 6 * 19, y), pixel(pixels, 8 + 6 * 20, y)) for y in (152, 172)]
            if (near(rows[0][0], GREEN) and near(rows[0][1], BACKGROUND) and near(rows[1][0], ORANGE)
                    and near(rows[1][1], BACKGROUND)):
                break
            if time.time() > deadline:
                self.fail("20 taps are not shown as 20 boxes each way: %s" % rows)
            page.wait_frames(1)
        page.hold_key("Escape", 0.15)
        page.wait_for("Module.ended === true", 30, "the program's end")


if __name__ == "__main__":
    web_lib.main()
