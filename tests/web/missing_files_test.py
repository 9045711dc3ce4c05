#!/usr/bin/env python3
"""A program whose files the server does not have: the page says in a sentence which file
could not be loaded and why (the server's answer), for its script, its data and its code,
instead of "Loading…" for ever or the runtime's own abort message."""
import os
import shutil
import tempfile
import unittest

import devtools
import web_lib


class MissingFilesTest(unittest.TestCase):
    def page_without(self, missing):
        """The demo's page served from a folder that has all of the build's files but one."""
        folder = tempfile.mkdtemp(prefix="web-missing.")
        self.addCleanup(shutil.rmtree, folder)
        for name in os.listdir(web_lib.PAGE_DIR):
            if name != missing:
                os.symlink(os.path.join(web_lib.PAGE_DIR, name), os.path.join(folder, name))
        run = devtools.PageRun(folder).__enter__()
        self.addCleanup(run.__exit__, None, None, None)
        return run.open("game")

    def test_each_missing_file_is_named_with_the_servers_answer(self):
        for missing, said in [("game.js", "The program game could not be loaded."),
                              ("game.data", "The program game could not be loaded: game.data (File not found)."),
                              ("game.wasm", "The program game could not be loaded: game.wasm (404 File not found).")]:
            with self.subTest(missing=missing):
                page = self.page_without(missing)
                page.wait_for("document.getElementById('status').textContent === %r" % said, 30,
                              "the sentence for %s; the page says %r" % (missing, page.status()))
                self.assertFalse(page.evaluate("Module.webFrames > 0"), "frames shown without " + missing)


if __name__ == "__main__":
    web_lib.main()
