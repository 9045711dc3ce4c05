#!/usr/bin/env python3
"""Two runs of the layer in one page (tests/web/programs/two_runs.cpp): a stop leaves the
backend as a new run expects to find it. A key held as the first run ends is not held in the
second, the cursor the first hid shows again, and a page hidden across the stop shows the
second run's window inactive."""

import web_lib
from demo_test import HIDE, SHOW


class RunsTest(web_lib.ConsoleLinesTest):
    PREFIX = "runs: "

    def test_the_second_run_starts_as_the_first_did(self):
        self.page = self.run_.open("two_runs")
        self.seen = 0
        self.expect(["runs: activate 1", "runs: first ready"])
        self.assertEqual(self.page.evaluate("document.body.style.cursor"), "none")
        # Hidden, then Left pressed and never let go before the first run ends.
        self.page.evaluate(HIDE)
        self.expect(["runs: activate 0"])
        self.page.key("ArrowLeft", True)
        self.expect(["runs: first ends with left held", "runs: activate 1", "runs: activate 0",
                     "runs: second starts with left 0 active 0"])
        self.assertEqual(self.page.evaluate("document.body.style.cursor"), "")
        self.page.evaluate(SHOW)
        self.expect(["runs: activate 1"])
        self.page.key("ArrowLeft", False)
        self.page.hold_key("Escape", 0.15)
        self.page.wait_for("Module.ended === true", 30, "the program's end")
        self.assertEqual(self.page.status(), "The program has ended.")
        self.assertEqual(self.page.errors, [])
        self.page.close()


if __name__ == "__main__":
    web_lib.main()
