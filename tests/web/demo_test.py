#!/usr/bin/env python3
"""The demo in the page, played as a person does: the first screenshot (F12, taken through
the page's download link) shows the stars, the ship and the rate text; held arrows move the
ship and stop it at the screen's edges; a gamepad moves it and shows "joystick"; a hidden page
stops the frames until it is shown again; Esc ends the program and the page says so."""
import os
import time
import unittest

import web_lib

# A gamepad the page's own script sees: navigator.getGamepads is replaced before it runs.
GAMEPAD = """
(() => {
  const pad = {id: 'Web test pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
               axes: [0, 0, 0, 0],
               buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0}))};
  window.testPad = pad;
  navigator.getGamepads = () => [pad, null, null, null];
})();
"""

# The page as a hidden tab sees itself, and back.
HIDE = """
Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'hidden'});
Object.defineProperty(document, 'hidden', {configurable: true, get: () => true});
document.dispatchEvent(new Event('visibilitychange'));
"""
SHOW = """
delete document.visibilityState;
delete document.hidden;
document.dispatchEvent(new Event('visibilitychange'));
"""

TEXT_COLOUR = (255, 255, 40)  # fully covered pixels of the rate text
SHIP_W, SHIP_H = 72, 64


def text_pixels(path, left, right):
    """Pixels of the text's own colour in the top 24 rows between two columns."""
    with open(path, "rb") as f:
        _, _, rows, layout = web_lib.bmp_pixels16(f.read())
    text = web_lib.pack16(*TEXT_COLOUR, layout)
    return sum(1 for y in range(24) for x in range(left, right) if rows[y][x] == text)


class DemoTest(unittest.TestCase):
    def setUp(self):
        self.run_ = web_lib.page_run().__enter__()
        self.shots = []

    def tearDown(self):
        self.run_.__exit__(None, None, None)
        for path in self.shots:
            os.remove(path)

    def shot(self, page):
        path = web_lib.screenshot(self.run_, page)
        self.shots.append(path)
        return path

    def data(self):
        return os.path.join(web_lib.SOURCE_DIR, "data")

    def ship_x(self, path, y):
        ok, out = web_lib.scene_pixels("ship-x", path, self.data(), y)
        self.assertTrue(ok, out)
        return [int(x) for x in out.split()]

    def end_with_esc(self, page):
        page.hold_key("Escape", 0.15)
        page.wait_for("Module.ended === true", 30, "the program's end")
        self.assertEqual(page.evaluate("Module.exitStatus"), 0)
        self.assertEqual(page.status(), "The program has ended.")
        self.assertEqual(page.errors, [])

    def test_first_screenshot_shows_the_scene_and_the_rate_text(self):
        page = self.run_.open("game")
        page.wait_frames(20)
        path = self.shot(page)
        for check in (["header", path], ["scene", path, self.data()]):
            ok, out = web_lib.scene_pixels(*check)
            self.assertTrue(ok, out)
        self.assertGreater(text_pixels(path, 0, 60), 10, "no rate text")
        self.assertEqual(text_pixels(path, 62, 200), 0, "\"joystick\" shows without a joystick")
        # The link gives what the program wrote last.
        self.assertEqual(web_lib.download(self.run_, page, "screen.bmp"), page.read_file("/screen.bmp"))
        self.assertEqual(page.evaluate("getComputedStyle(Module.canvas).cursor"), "none")
        self.end_with_esc(page)

    def shot_holding(self, page, keys, frames):
        """A screenshot taken with the keys held for that many frames."""
        for code in keys:
            page.key(code, True)
        page.wait_frames(frames, 90)
        path = self.shot(page)
        for code in keys:
            page.key(code, False)
        return path

    def test_held_arrows_move_the_ship_and_stop_at_the_edges(self):
        page = self.run_.open("game")
        page.wait_frames(5)
        # 3 pixels a frame: 200 frames take the ship from (364, 504) past both near edges.
        path = self.shot_holding(page, ["ArrowLeft", "ArrowUp"], 200)
        self.assertEqual(self.ship_x(path, 0), [0])
        path = self.shot_holding(page, ["ArrowRight", "ArrowDown"], 300)
        self.assertEqual(self.ship_x(path, 600 - SHIP_H), [800 - SHIP_W])
        self.end_with_esc(page)

    def test_a_gamepad_moves_the_ship_and_shows_joystick(self):
        page = self.run_.open("game", before=GAMEPAD)
        page.wait_frames(10)
        path = self.shot(page)
        self.assertGreater(text_pixels(path, 62, 200), 10, "no \"joystick\" beside the rate text")
        self.assertEqual(self.ship_x(path, 504), [364])
        page.evaluate("testPad.axes[0] = -1")
        page.wait_frames(30)
        page.evaluate("testPad.axes[0] = 0")
        page.wait_frames(5)
        path = self.shot(page)
        moved = self.ship_x(path, 504)
        self.assertEqual(len(moved), 1, "the ship is not on its row")
        self.assertLess(moved[0], 364 - 60, "the ship did not move left with the stick")
        self.end_with_esc(page)

    def test_a_hidden_page_stops_its_frames_until_it_is_shown(self):
        page = self.run_.open("game")
        page.wait_frames(10)
        page.evaluate(HIDE)
        # The frame running when the page hid may still be shown; then none while it is hidden.
        stopped = page.frames()
        time.sleep(1.5)
        self.assertLessEqual(page.frames() - stopped, 1, "frames went on while the page was hidden")
        page.evaluate(SHOW)
        page.wait_frames(10)
        self.end_with_esc(page)


if __name__ == "__main__":
    web_lib.main()
