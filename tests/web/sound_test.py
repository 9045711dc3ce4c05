#!/usr/bin/env python3
"""Sound and the fatal-error box with an example's set-up (tests/web/programs/play_tone.cpp):
the tone it plays is pulled by the page's audio output with its length and level, and starts
only with the user's first key where the browser asks for a gesture; a missing picture and a
failed sound set-up each show FatalError's message box in the page, and the program ends when
the user closes it."""
import math
import unittest

import web_lib

# The tone: half a second at 22,050 Hz, a sine of amplitude 16384 / 32768.
TONE_FRAMES_OUT = 22050  # at the output's 44,100 Hz
AMPLITUDE = 0.5


def before_main(script):
    """A page script that runs `script` once the page's files are in, before main."""
    return "window.Module = {onRuntimeInitialized: function() { %s }};" % script


class SoundTest(unittest.TestCase):
    def check_tone(self, page):
        page.wait_for("Module.ended === true", 60, "the program's end")
        self.assertEqual(page.evaluate("Module.exitStatus"), 0, page.console)
        self.assertIn("tone: ended", page.console)
        stats = page.evaluate("Module.webAudio")
        self.assertGreaterEqual(stats["first"], 0, "nothing but silence was pulled: %r" % stats)
        # The sine's first sample is 0: the sound is heard from the output's second frame.
        length = stats["last"] - stats["first"] + 1
        self.assertLessEqual(abs(length - (TONE_FRAMES_OUT - 1)), 2, stats)
        self.assertAlmostEqual(stats["peak"], AMPLITUDE, delta=0.005)
        level = math.sqrt(stats["squares"] / (2 * length))
        self.assertAlmostEqual(level, AMPLITUDE / math.sqrt(2), delta=0.004)

    def test_the_tone_is_pulled_with_its_length_and_level(self):
        with web_lib.page_run() as run:
            self.check_tone(run.open("play_tone"))

    def test_without_a_gesture_the_sound_waits_for_the_first_key(self):
        with web_lib.page_run(autoplay=False) as run:
            page = run.open("play_tone")
            page.wait_frames(20)
            self.assertEqual(page.evaluate("Module.webAudio.frames"), 0, "the output ran without a gesture")
            self.assertFalse(page.evaluate("!!Module.ended"))
            page.hold_key("Space", 0.15)
            self.check_tone(page)

    def test_a_missing_picture_shows_the_fatal_error_box(self):
        with web_lib.page_run() as run:
            page = run.open("play_tone", before=before_main("FS.unlink('/data/star.bmp');"))
            web_lib.check_fatal_box(self, page, 2, close_with_enter=True)

    def test_a_sound_that_cannot_be_read_shows_the_fatal_error_box(self):
        # A folder where the tone would be written: the set-up's load of it fails.
        with web_lib.page_run() as run:
            page = run.open("play_tone", before=before_main("FS.mkdir('/tone.wav');"))
            web_lib.check_fatal_box(self, page, 3)


if __name__ == "__main__":
    web_lib.main()
