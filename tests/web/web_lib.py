"""What the browser tests share: their arguments, the skip when the browser is missing, the
page's screenshots and the checks of tests/e2e/scene_pixels.py.

    /usr/bin/python3 tests/web/NAME_test.py PAGE_DIR SOURCE_DIR [unittest arguments]

PAGE_DIR is build-web/page; exit status 77 means skipped (no Chromium or python3-websocket).
"""
import os
import struct
import subprocess
import sys
import tempfile
import time
import unittest

PAGE_DIR = None
SOURCE_DIR = None
SKIPPED = 77

# The caption of FatalError's message box, and the colours the layer draws its box in.
FATAL_CAPTION = "Brevok"
BOX_CAPTION_COLOUR = (38, 70, 140)
BOX_FACE_COLOUR = (236, 236, 236)
BOX_BUTTON_COLOUR = (222, 222, 222)


def main():
    global PAGE_DIR, SOURCE_DIR
    if len(sys.argv) < 3:
        print("usage: %s PAGE_DIR SOURCE_DIR [unittest arguments]" % sys.argv[0])
        sys.exit(2)
    PAGE_DIR, SOURCE_DIR = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    try:
        import devtools
    except ImportError as e:
        print("SKIP: %s (script/bootstrap --web installs python3-websocket)" % e)
        sys.exit(SKIPPED)
    if devtools.browser_path() is None:
        print("SKIP: no Chromium (script/bootstrap --web installs it)")
        sys.exit(SKIPPED)
    unittest.main(module="__main__", argv=[sys.argv[0]] + sys.argv[3:])


def page_run(autoplay=True):
    import devtools
    return devtools.PageRun(PAGE_DIR, autoplay)


class SharedBrowserTest(unittest.TestCase):
    """Tests that open their pages in one browser, started once for the class."""

    @classmethod
    def setUpClass(cls):
        cls.run_ = page_run().__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.run_.__exit__(None, None, None)


class ConsoleLinesTest(SharedBrowserTest):
    """Tests of a program that prints what it was given as console lines beginning with PREFIX;
    self.page is the page, self.seen the lines already expected."""

    PREFIX = ""

    def lines(self):
        return [line for line in self.page.console if line.startswith(self.PREFIX)]

    def expect(self, wanted, timeout=30):
        """Waits until the program has printed these lines next (after those already seen)."""
        deadline = time.time() + timeout
        while len(self.lines()) < self.seen + len(wanted) and time.time() < deadline:
            time.sleep(0.05)
        got = self.lines()[self.seen:self.seen + len(wanted)]
        self.seen += len(got)
        self.assertEqual(got, wanted)


def scene_pixels(*args):
    """Runs a check of tests/e2e/scene_pixels.py; returns (passed, what it printed)."""
    script = os.path.join(SOURCE_DIR, "tests", "e2e", "scene_pixels.py")
    done = subprocess.run([sys.executable, script] + [str(a) for a in args], capture_output=True, text=True)
    return done.returncode == 0, (done.stdout + done.stderr).strip()


def download(run, page, name, timeout=30):
    """Follows the page's download link of a file the program wrote; returns the bytes the
    browser saved."""
    for old in os.listdir(run.downloads):
        os.remove(os.path.join(run.downloads, old))
    page.wait_for("!!document.getElementById(%r)" % ("download-" + name), timeout, "the link to " + name)
    page.evaluate("document.getElementById(%r).click()" % ("download-" + name))
    path = os.path.join(run.downloads, name)
    deadline = time.time() + timeout
    while not (os.path.exists(path) and not [f for f in os.listdir(run.downloads) if f.endswith(".crdownload")]):
        if time.time() > deadline:
            raise AssertionError("the browser saved no %s: %s" % (name, os.listdir(run.downloads)))
        time.sleep(0.05)
    with open(path, "rb") as f:
        return f.read()


def screenshot(run, page):
    """Holds F12 (the program writes screen.bmp after each frame while it is held) and takes
    the newest screen.bmp through its download link; returns the path of a copy."""
    page.hold_key("F12", 0.3)
    data = download(run, page, "screen.bmp")
    handle, path = tempfile.mkstemp(prefix="web-screen.", suffix=".bmp")
    with os.fdopen(handle, "wb") as f:
        f.write(data)
    return path


def bmp_pixels16(data):
    """A 16-bit bitmap's pixels, top row first, and their layout: "565" where the file gives
    that mask, else the format's own "555"."""
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    assert bits == 16, "not a 16-bit bitmap"
    layout = "555"
    if compression == 3 and struct.unpack_from("<I", data, 58)[0] == 0x07E0:
        layout = "565"
    pitch = (width * 2 + 3) & ~3
    rows = []
    for y in range(height):
        start = offset + (height - 1 - y) * pitch
        rows.append(struct.unpack_from("<%dH" % width, data, start))
    return width, height, rows, layout


def pack16(red, green, blue, layout):
    """8-bit channels as a file's 16-bit value, each channel's high bits kept."""
    if layout == "565":
        return (red >> 3) << 11 | (green >> 2) << 5 | blue >> 3
    return (red >> 3) << 10 | (green >> 3) << 5 | blue >> 3


def check_fatal_box(test, page, status, close_with_enter=False):
    """The layer's message box in the page: its window in the middle of the viewport, the
    caption as the page's title, a caption bar, lines of dark text and the OK button;
    the program waits behind it until Enter or a click on OK closes it."""
    page.wait_for("document.title === %r" % FATAL_CAPTION, 30, "the message box")
    page.wait_frames(2)
    width, height = page.canvas_size()
    pixels = page.canvas_pixels()
    at = lambda x, y: tuple(pixels[4 * (y * width + x):4 * (y * width + x) + 3])
    test.assertEqual(at(width // 2, 4), BOX_CAPTION_COLOUR)
    test.assertEqual(at(width // 2, 30), BOX_FACE_COLOUR)
    dark = sum(1 for y in range(30, height) for x in range(width) if max(at(x, y)) < 64)
    test.assertGreater(dark, 100, "no text in the box")
    button = [(x, y) for y in range(height) for x in range(width) if at(x, y) == BOX_BUTTON_COLOUR]
    test.assertTrue(button, "no OK button")
    style = page.evaluate("[parseInt(Module.canvas.style.left), parseInt(Module.canvas.style.top)]")
    test.assertEqual(style, [(1024 - width) // 2, (768 - height) // 2])
    time.sleep(0.3)
    test.assertFalse(page.evaluate("!!Module.ended"))
    if close_with_enter:
        page.hold_key("Enter", 0.1)
    else:
        x = style[0] + sum(p[0] for p in button) // len(button)
        y = style[1] + sum(p[1] for p in button) // len(button)
        page.mouse("mouseMoved", x, y)
        page.mouse("mousePressed", x, y, "left", 1)
        page.mouse("mouseReleased", x, y, "left", 1)
    page.wait_for("Module.ended === true", 30, "the program's end")
    test.assertEqual(page.status(), "The program has ended." if status == 0 else
                     "The program has ended (status %d)." % status)
