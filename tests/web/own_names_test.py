#!/usr/bin/env python3
"""A game whose own functions and variable carry names the framework uses inside
(tests/e2e/own_names/) links against the page's archive, and each side calls its own: the
game saw its own start called once, by itself, its own table as it made it and its own
timers, and it ends with status 0."""
import unittest

import web_lib


class OwnNamesTest(web_lib.SharedBrowserTest):
    def test_the_game_and_the_framework_each_call_their_own(self):
        page = self.run_.open("own_names")
        page.wait_for("Module.ended === true", 60, "the program's end; the page says %r" % page.status())
        self.assertEqual(page.evaluate("Module.exitStatus"), 0)
        seen = web_lib.download(self.run_, page, "own_names.txt").decode()
        self.assertEqual(seen.strip(), "starts 1, table kept, timers 3 2")


if __name__ == "__main__":
    web_lib.main()
