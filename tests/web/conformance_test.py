#!/usr/bin/env python3
"""The conformance picture drawn in the page equals the native build's pixel for pixel, text
included (the same FreeType, the same font): the page's "screen.bmp" is byte for byte the
native one, and the canvas shows every pixel of it.

Needs the native conformance program (the release preset's build/, which script/test builds);
skipped when it is not there."""
import os
import shutil
import subprocess
import tempfile
import unittest

import web_lib


def native_picture():
    program = os.path.join(web_lib.SOURCE_DIR, "build", "conformance", "conformance")
    if not os.access(program, os.X_OK):
        return None
    run = tempfile.mkdtemp(prefix="web-conformance.")
    try:
        os.symlink(os.path.join(web_lib.SOURCE_DIR, "data"), os.path.join(run, "data"))
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        done = subprocess.run([program], cwd=run, env=env, capture_output=True, timeout=120)
        if done.returncode != 0:
            raise AssertionError("the native conformance program failed with %d: %s" % (done.returncode, done.stderr))
        with open(os.path.join(run, "screen.bmp"), "rb") as f:
            return f.read()
    finally:
        shutil.rmtree(run)


class ConformanceTest(unittest.TestCase):
    def test_the_page_draws_the_native_picture(self):
        native = native_picture()
        if native is None:
            self.skipTest("no native build/conformance/conformance: cmake --build --preset release first")
        with web_lib.page_run() as run:
            page = run.open("conformance")
            page.wait_for("Module.ended === true", 120, "the conformance program's end")
            self.assertEqual(page.evaluate("Module.exitStatus"), 0, page.console)
            ours = page.read_file("/screen.bmp")
            canvas = page.canvas_pixels()
            size = page.canvas_size()
        self.assertIsNotNone(ours, "the page wrote no screen.bmp")
        width, height, native_rows, layout = web_lib.bmp_pixels16(native)
        _, _, our_rows, _ = web_lib.bmp_pixels16(ours)
        differing = [(x, y) for y in range(height) for x in range(width) if native_rows[y][x] != our_rows[y][x]]
        self.assertEqual(differing[:10], [], "%d pixels differ from the native picture" % len(differing))
        self.assertEqual(ours, native, "the files differ outside their pixels")
        # The canvas shows the screen as last presented, the picture the file holds.
        self.assertEqual(size, (width, height))
        wrong = []
        for y in range(height):
            for x in range(width):
                at = 4 * (y * width + x)
                r, g, b, a = canvas[at:at + 4]
                if a != 255 or web_lib.pack16(r, g, b, layout) != our_rows[y][x]:
                    wrong.append((x, y))
        self.assertEqual(wrong[:10], [], "%d canvas pixels are not the picture's" % len(wrong))


if __name__ == "__main__":
    web_lib.main()
