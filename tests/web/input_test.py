#!/usr/bin/env python3
"""The page's input as the game's window procedure gets it (tests/web/programs/input_log.cpp
prints every input message): keys by their position to the platform's virtual keys and scan
codes, typed characters in the program's code page, the mouse in screen pixels of the scaled
screen with its buttons and double clicks, and a hidden page as a deactivated window."""

import web_lib
from demo_test import HIDE, SHOW

# DOM code, key, text typed; the virtual key, scan code and extended flag the program gets.
KEYS = [
    ("KeyA", "a", "a", 0x41, 0x1E, 0),
    ("KeyQ", "q", "q", 0x51, 0x10, 0),
    ("KeyM", "m", "m", 0x4D, 0x32, 0),
    ("Digit7", "7", "7", 0x37, 0x08, 0),
    ("Digit0", "0", "0", 0x30, 0x0B, 0),
    ("F1", "F1", "", 0x70, 0x3B, 0),
    ("F10", "F10", "", 0x79, 0x44, 0),
    ("F12", "F12", "", 0x7B, 0x58, 0),
    ("Enter", "Enter", "", 0x0D, 0x1C, 0),
    ("Space", " ", " ", 0x20, 0x39, 0),
    ("Tab", "Tab", "", 0x09, 0x0F, 0),
    ("Backspace", "Backspace", "", 0x08, 0x0E, 0),
    ("ShiftLeft", "Shift", "", 0x10, 0x2A, 0),
    ("ShiftRight", "Shift", "", 0x10, 0x36, 0),
    ("ControlLeft", "Control", "", 0x11, 0x1D, 0),
    ("ControlRight", "Control", "", 0x11, 0x1D, 1),
    ("ArrowLeft", "ArrowLeft", "", 0x25, 0x4B, 1),
    ("ArrowUp", "ArrowUp", "", 0x26, 0x48, 1),
    ("ArrowRight", "ArrowRight", "", 0x27, 0x4D, 1),
    ("ArrowDown", "ArrowDown", "", 0x28, 0x50, 1),
    ("Home", "Home", "", 0x24, 0x47, 1),
    ("End", "End", "", 0x23, 0x4F, 1),
    ("PageUp", "PageUp", "", 0x21, 0x49, 1),
    ("PageDown", "PageDown", "", 0x22, 0x51, 1),
    ("Insert", "Insert", "", 0x2D, 0x52, 1),
    ("Delete", "Delete", "", 0x2E, 0x53, 1),
]
# Keys that type a control character of their own.
CONTROL_CHARACTERS = {"Enter": 13, "Tab": 9, "Backspace": 8}


class InputTest(web_lib.ConsoleLinesTest):
    def setUp(self):
        self.page = self.run_.open("input_log")
        self.page.wait_for("!!document.title && Module.webFrames > 2", 30, "the first frames")
        self.seen = 0
        self.expect(["input: activate 1", "input: ready"])  # shown: active

    def tearDown(self):
        self.page.hold_key("Escape", 0.15)
        self.page.wait_for("Module.ended === true", 30, "the program's end")
        self.assertEqual(self.page.status(), "The program has ended.")
        self.assertEqual(self.page.errors, [])
        self.page.close()

    PREFIX = "input: "

    def press(self, code, key, text):
        params = {"type": "keyDown", "code": code, "key": key}
        if text:
            params["text"] = text
        self.page.send("Input.dispatchKeyEvent", params)
        self.page.send("Input.dispatchKeyEvent", {"type": "keyUp", "code": code, "key": key})

    def test_keys_come_as_their_virtual_keys_and_scan_codes(self):
        for code, key, text, virtual, scan, extended in KEYS:
            self.press(code, key, text)
            wanted = ["input: keydown %d %d %d" % (virtual, scan, extended)]
            if text or code in CONTROL_CHARACTERS:
                wanted.append("input: char %d" % (ord(text) if text else CONTROL_CHARACTERS[code]))
            wanted.append("input: keyup %d %d %d" % (virtual, scan, extended))
            self.expect(wanted)

    def test_typed_characters_come_in_the_code_page(self):
        # Shifted digit; a Cyrillic letter on a key without a virtual key here (the
        # Russian layout's "ж"); a character outside the code page, which is dropped.
        self.press("Digit1", "!", "!")
        self.expect(["input: keydown 49 2 0", "input: char 33", "input: keyup 49 2 0"])
        self.press("Semicolon", "ж", "ж")
        self.expect(["input: char 230"])
        self.press("Semicolon", "☃", "☃")
        self.press("KeyB", "b", "b")
        self.expect(["input: keydown 66 48 0", "input: char 98", "input: keyup 66 48 0"])

    def test_altgr_types_its_characters(self):
        # Browsers on Windows report AltGr as Ctrl with Alt: German AltGr+Q "@", AltGr+7 "{",
        # AltGr+E the euro sign (0x88 in the code page), as plain keys, not system ones.
        for code, key, virtual, scan, character in [("KeyQ", "@", 0x51, 0x10, 64), ("Digit7", "{", 0x37, 0x08, 123),
                                                    ("KeyE", "€", 0x45, 0x12, 0x88)]:
            self.page.send("Input.dispatchKeyEvent", {"type": "keyDown", "code": code, "key": key, "text": key,
                                                      "modifiers": 3})
            self.page.send("Input.dispatchKeyEvent", {"type": "keyUp", "code": code, "key": key, "modifiers": 3})
            self.expect(["input: keydown %d %d 0" % (virtual, scan), "input: char %d" % character,
                         "input: keyup %d %d 0" % (virtual, scan)])

    def test_the_mouse_is_in_pixels_of_the_scaled_screen(self):
        # The 800 by 600 screen fills the 1024 by 768 viewport: 1.28 viewport pixels a pixel.
        for x, y, sx, sy in [(512, 384, 400, 300), (0, 0, 0, 0), (1023, 767, 799, 599), (130, 70, 101, 54)]:
            self.page.mouse("mouseMoved", x, y)
            self.expect(["input: move %d %d" % (sx, sy)])
        self.page.mouse("mouseMoved", 256, 192)
        self.expect(["input: move 200 150"])
        self.page.mouse("mousePressed", 256, 192, "left", 1)
        self.page.mouse("mouseReleased", 256, 192, "left", 1)
        self.page.mouse("mousePressed", 256, 192, "left", 2)
        self.page.mouse("mouseReleased", 256, 192, "left", 2)
        self.expect(["input: ldown 200 150", "input: lup 200 150", "input: ldouble 200 150", "input: lup 200 150"])
        self.page.mouse("mousePressed", 256, 192, "right", 1)
        self.page.mouse("mouseReleased", 256, 192, "right", 1)
        self.expect(["input: rdown 200 150", "input: rup 200 150"])

    def test_a_resized_page_keeps_the_screens_aspect_and_the_mouse_on_it(self):
        # A wider viewport: the screen as tall as it, centred, black bars at the sides.
        self.page.send("Emulation.setDeviceMetricsOverride", {"width": 1280, "height": 600,
                                                              "deviceScaleFactor": 1, "mobile": False})
        self.page.wait_for("Module.canvas.style.left === '240px'", 30, "the canvas placed anew")
        style = self.page.evaluate("[Module.canvas.style.top, Module.canvas.style.width, Module.canvas.style.height]")
        self.assertEqual(style, ["0px", "800px", "600px"])
        for x, y, sx, sy in [(640, 300, 400, 300), (10, 300, 0, 300), (1270, 599, 799, 599), (241, 1, 1, 1)]:
            self.page.mouse("mouseMoved", x, y)
            self.expect(["input: move %d %d" % (sx, sy)])

    def test_a_page_without_the_focus_deactivates_the_window(self):
        self.page.key("KeyW", True)
        self.expect(["input: keydown 87 17 0", "input: char 119"])
        self.page.evaluate("document.hasFocus = () => false; window.dispatchEvent(new Event('blur'))")
        self.expect(["input: keyup 87 17 0", "input: activate 0"])
        self.page.evaluate("delete document.hasFocus; window.dispatchEvent(new Event('focus'))")
        self.expect(["input: activate 1"])

    def test_a_page_hidden_from_the_start_shows_its_window_inactive(self):
        self.page.hold_key("Escape", 0.15)  # the page of setUp, shown
        self.page.wait_for("Module.ended === true", 30, "the program's end")
        self.page.close()
        self.page = self.run_.open("input_log", before=HIDE)
        self.seen = 0
        self.expect(["input: activate 1", "input: ready", "input: activate 0"])
        self.page.evaluate(SHOW)
        self.expect(["input: activate 1"])

    def test_a_message_box_shows_over_the_window_and_gives_it_back(self):
        self.page.key("F2", True)
        self.page.wait_for("document.title === 'Box'", 30, "the message box")
        self.page.key("F2", False)
        box = self.page.canvas_size()
        self.assertLess(box[0], 800)
        self.page.hold_key("Enter", 0.1)
        self.page.wait_console("input: box closed")
        self.assertEqual(self.page.evaluate("document.title"), "input")
        self.page.wait_frames(5)
        self.assertEqual(self.page.canvas_size(), (800, 600))
        pixels = self.page.canvas_pixels()
        self.assertEqual(tuple(pixels[4 * (300 * 800 + 400):4 * (300 * 800 + 400) + 3]), (16, 40, 57),
                         "the window's own frame is not shown again")

    def test_a_hidden_page_deactivates_the_window_and_lets_go_of_held_keys(self):
        self.page.key("ArrowLeft", True)
        self.expect(["input: keydown 37 75 1"])
        self.page.evaluate(HIDE)
        self.expect(["input: keyup 37 75 1", "input: activate 0"])
        self.page.evaluate(SHOW)
        self.expect(["input: activate 1"])


if __name__ == "__main__":
    web_lib.main()
