#!/usr/bin/env python3
"""Recordings across the page and the native program: the demo recorded in the page (?record:
held arrows, F12, Esc) offers the recording and the frame log as downloads when it ends, and
replays natively, fast on the dummy drivers, with the page's frame log and F12 screenshot;
the native program's recording of it replays in the page (?replay=NAME&fast&frames, and
?replay with the file picked) with the same frame log. Needs the native build (build/game);
skipped without it."""
import os
import shutil
import subprocess
import tempfile
import unittest

import web_lib


def native_game():
    path = os.path.join(web_lib.SOURCE_DIR, "build", "game")
    return path if os.access(path, os.X_OK) else None


def replay_natively(game, recording, record_again=None):
    """Replays the recording fast in a fresh directory; returns (status, frame log, screenshot,
    the re-recorded file or None, output)."""
    work = tempfile.mkdtemp(prefix="web-replay.")
    try:
        shutil.copytree(os.path.join(web_lib.SOURCE_DIR, "data"), os.path.join(work, "data"))
        with open(os.path.join(work, "in.vrec"), "wb") as f:
            f.write(recording)
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", VORNEL_REPLAY="in.vrec",
                   VORNEL_REPLAY_FAST="1", VORNEL_FRAME_LOG="frames.txt")
        if record_again:
            env["VORNEL_RECORD"] = "again.vrec"
        done = subprocess.run([game], cwd=work, env=env, capture_output=True, timeout=120)

        def read(name):
            path = os.path.join(work, name)
            if not os.path.exists(path):
                return None
            with open(path, "rb") as f:
                return f.read()

        return done.returncode, read("frames.txt"), read("screen.bmp"), read("again.vrec"), done.stderr.decode()
    finally:
        shutil.rmtree(work)


class ReplayTest(unittest.TestCase):
    def setUp(self):
        self.game = native_game()
        if self.game is None:
            self.skipTest("no native build/game to replay with")
        self.run_ = web_lib.page_run().__enter__()
        self.placed = []

    def tearDown(self):
        self.run_.__exit__(None, None, None)
        for path in self.placed:
            os.remove(path)

    def record_in_page(self):
        page = self.run_.open("game", query="&record")
        page.wait_frames(20)
        page.hold_key("ArrowLeft", 0.5)
        page.hold_key("ArrowUp", 0.3)
        page.hold_key("F12", 0.3)
        page.wait_frames(5)
        page.hold_key("Escape", 0.15)
        page.wait_for("Module.ended === true", 30, "the program's end")
        self.assertEqual(page.evaluate("Module.exitStatus"), 0)
        # Offered as downloads once the game ended.
        recording = web_lib.download(self.run_, page, "recording.vrec")
        frames = web_lib.download(self.run_, page, "frames.txt")
        shot = page.read_file("/screen.bmp")
        page.close()
        self.assertTrue(recording.startswith(b"VRNLREC\x1a"))
        self.assertGreater(frames.count(b"\n"), 20)
        self.assertIsNotNone(shot)
        return recording, frames, shot

    def place(self, data):
        """A file beside the page, for ?replay=NAME; removed after the test."""
        name = "replay-test-%d.vrec" % os.getpid()
        path = os.path.join(web_lib.PAGE_DIR, name)
        with open(path, "wb") as f:
            f.write(data)
        self.placed.append(path)
        return name

    def replay_in_page(self, query, pick=None):
        page = self.run_.open("game", query=query)
        if pick:
            page.wait_for("!!document.getElementById('recording')", 30, "the recording's picker")
            page.send("DOM.enable")
            node = page.send("Runtime.evaluate", {"expression": "document.getElementById('recording')"})
            page.send("DOM.setFileInputFiles", {"files": [pick], "objectId": node["result"]["objectId"]})
        page.wait_for("Module.ended === true", 120, "the replay's end")
        status = page.evaluate("Module.exitStatus")
        frames = page.read_file("/frames.txt")
        page.close()
        return status, frames

    def test_a_page_recording_replays_natively_and_back_in_the_page(self):
        recording, frames, shot = self.record_in_page()
        for round in (1, 2):
            status, replayed, replayed_shot, again, output = replay_natively(self.game, recording, record_again=True)
            self.assertEqual(status, 0, output)
            self.assertEqual(replayed, frames, "the native replay's frames differ from the page's")
            self.assertEqual(replayed_shot, shot, "the native replay's screenshot differs from the page's")
            self.assertIsNotNone(again)

        # The native program's recording of the same session, replayed in the page.
        name = self.place(again)
        status, page_frames = self.replay_in_page("&replay=%s&fast&frames" % name)
        self.assertEqual(status, 0)
        self.assertEqual(page_frames, frames)

        picked = os.path.join(web_lib.PAGE_DIR, name)
        status, page_frames = self.replay_in_page("&replay&frames", pick=picked)
        self.assertEqual(status, 0)
        self.assertEqual(page_frames, frames)

    def test_a_recording_neither_beside_the_page_nor_in_its_data_is_refused(self):
        status, frames = self.replay_in_page("&replay=data/no-such.vrec&fast&frames")
        self.assertEqual(status, 2)
        self.assertFalse(frames)

    def test_a_damaged_recording_is_refused_in_the_page(self):
        page_dir_file = self.place(b"VRNLREC\x1a\x01\x00" + b"\x00" * 20)
        status, frames = self.replay_in_page("&replay=%s&fast&frames" % page_dir_file)
        self.assertEqual(status, 2)
        self.assertFalse(frames)


if __name__ == "__main__":
    web_lib.main()
