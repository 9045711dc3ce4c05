#!/usr/bin/env python3
"""The arena in the page: Esc opens its pause menu and the program goes on; Down and Enter
choose Quit, and its exit handler keeps the round's score in the save folder, which lives in
the browser's storage: after the page is reloaded the score is there again, and the second
run's score is kept beside it."""
import hashlib

import web_lib

SCORES = "/save/arena/scores.txt"


class ArenaTest(web_lib.SharedBrowserTest):
    def score_ink(self, page):
        """The top left of the canvas, where the score is written, as a digest."""
        width, height = page.canvas_size()
        pixels = page.canvas_pixels()
        rows = [pixels[4 * width * y: 4 * width * y + 4 * (width // 6)] for y in range(height // 16)]
        return hashlib.sha1(b"".join(rows)).hexdigest()

    def play_a_second(self, page):
        """Frames until the score shown has moved from the first one: a second survived."""
        page.wait_frames(5)
        first = self.score_ink(page)
        for _ in range(600):
            page.wait_frames(5)
            if self.score_ink(page) != first:
                return
        self.fail("the score never moved")

    def quit_from_the_menu(self, page):
        page.hold_key("Escape", 0.15)
        page.wait_frames(10)
        self.assertFalse(page.evaluate("!!Module.ended"), "Esc ended the program")
        page.hold_key("ArrowDown", 0.15)
        page.wait_frames(5)
        page.hold_key("Enter", 0.15)
        page.wait_for("Module.ended === true", 30, "the program's end")
        self.assertEqual(page.status(), "The program has ended.")
        page.wait_for("Module.webSaves >= 1 && !Module.webSaving", 30, "the save folder written back")

    def scores(self, page):
        data = page.read_file(SCORES)
        self.assertIsNotNone(data, "no " + SCORES)
        return data.decode().splitlines()

    def test_a_score_survives_the_reload(self):
        page = self.run_.open("arena")
        self.play_a_second(page)
        self.quit_from_the_menu(page)
        first = self.scores(page)
        self.assertEqual(len(first), 1, first)
        self.assertRegex(first[0], r"^[0-9]+ -$")

        page.send("Page.reload")
        page.wait_for("!!(window.Module && Module.canvas) && !Module.ended && (Module.webFrames || 0) > 5", 30,
                      "the page again")
        self.assertEqual(self.scores(page), first)  # read back from the browser's storage
        self.play_a_second(page)
        self.quit_from_the_menu(page)
        second = self.scores(page)
        self.assertEqual(len(second), 2, second)
        self.assertIn(first[0], second)


if __name__ == "__main__":
    web_lib.main()
