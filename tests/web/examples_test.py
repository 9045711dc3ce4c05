#!/usr/bin/env python3
"""The examples in the page, used as a person does: the panel's Left button plays its click
through the page's audio output with the click's own length and level, the far side 20 dB
quieter; the picture toy's zoom keys play its blip pitched, so shorter; the panel without its
click sound shows FatalError's box; the panel's Quit button ends it and the page says so."""
import os
import struct

import web_lib

SCALE = 1024 / 800  # the 800 by 600 screen fills the 1024 by 768 viewport
RATE = 44100


def wave_sound(path):
    """A 16-bit mono wave's rate, the number of frames from its first to its last sample that
    is not 0, and its largest sample as a level."""
    with open(path, "rb") as f:
        data = f.read()
    rate = struct.unpack_from("<I", data, 24)[0]
    at = data.index(b"data") + 8
    samples = struct.unpack_from("<%dh" % ((len(data) - at) // 2), data, at)
    sounding = [i for i, v in enumerate(samples) if v != 0]
    return rate, sounding[-1] - sounding[0] + 1, max(abs(v) for v in samples) / 32768.0


class ExamplesTest(web_lib.SharedBrowserTest):
    def data(self, example, name):
        return os.path.join(web_lib.SOURCE_DIR, "examples", example, "data", name)

    def click(self, page, x, y):
        """A left click at a screen pixel."""
        x, y = int((x + 0.5) * SCALE), int((y + 0.5) * SCALE)
        page.mouse("mouseMoved", x, y)
        page.mouse("mousePressed", x, y, "left", 1)
        page.mouse("mouseReleased", x, y, "left", 1)

    def sound_after(self, page, act):
        """What the output pulled of the sound `act` starts, once 0.2 s of silence follow it."""
        page.evaluate("Object.assign(Module.webAudio, {first: -1, last: -1, peak: 0, peakLeft: 0, peakRight: 0})")
        act()
        page.wait_for("Module.webAudio.first >= 0 && Module.webAudio.frames - Module.webAudio.last > %d" % (RATE // 5),
                      30, "a sound that ends")
        stats = page.evaluate("Module.webAudio")
        stats["length"] = stats["last"] - stats["first"] + 1
        return stats

    def test_the_panels_left_button_plays_its_click_at_its_length_level_and_pan(self):
        page = self.run_.open("panel")
        page.wait_frames(10)
        rate, frames, level = wave_sound(self.data("panel", "click.wav"))
        stats = self.sound_after(page, lambda: self.click(page, 24 + 90, 110 + 28))
        self.assertLessEqual(abs(stats["length"] - frames * RATE / rate), 3, stats)
        self.assertAlmostEqual(stats["peakLeft"], level, delta=0.01)
        self.assertAlmostEqual(stats["peakRight"] / stats["peakLeft"], 0.1, delta=0.005)  # 20 dB
        self.click(page, 624 + 76, 110 + 28)  # Quit
        page.wait_for("Module.ended === true", 30, "the program's end")
        self.assertEqual(page.status(), "The program has ended.")

    def test_the_picture_toys_zoom_keys_play_its_blip_pitched(self):
        page = self.run_.open("pictures")
        page.wait_frames(10)
        rate, frames, level = wave_sound(self.data("pictures", "blip.wav"))
        for key, frequency in (("1", 22050 * 2 // 2), ("4", 22050 * 5 // 2)):  # zoom 1 and 4
            stats = self.sound_after(page, lambda: page.hold_key("Digit" + key, 0.15))
            self.assertLessEqual(abs(stats["length"] - frames * RATE / frequency), 3, (key, stats))
            self.assertAlmostEqual(stats["peak"], level, delta=0.02)
        page.hold_key("Escape", 0.15)
        page.wait_for("Module.ended === true", 30, "the program's end")

    def test_the_panel_without_its_click_sound_shows_the_fatal_error_box(self):
        before = "window.Module = {onRuntimeInitialized: function() { FS.unlink('/data/click.wav'); }};"
        page = self.run_.open("panel", before=before)
        web_lib.check_fatal_box(self, page, 0)


if __name__ == "__main__":
    web_lib.main()
