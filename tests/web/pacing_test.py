#!/usr/bin/env python3
"""The page's frames against the browser's animation frames, with the animation frames given
by the test (a requestAnimationFrame of its own): a frame shown waits for the next animation
frame, one a frame; an animation frame that comes while the program is still at its frame's
work (other work of the page took its time) is not lost: that frame is shown at once, not an
animation frame later."""
import web_lib

FRAMES_BY_HAND = """
window.pendingFrames = [];
window.requestAnimationFrame = function(callback) { window.pendingFrames.push(callback); return 1; };
window.animationFrame = function() {
  var due = window.pendingFrames;
  window.pendingFrames = [];
  due.forEach(function(callback) { callback(performance.now()); });
};
"""
WAITING = "window.pendingFrames.length > 0"


class PacingTest(web_lib.SharedBrowserTest):
    def test_a_late_frame_is_shown_without_waiting_for_another_animation_frame(self):
        page = self.run_.open("game", before=FRAMES_BY_HAND)
        page.wait_for("(Module.webFrames || 0) >= 1 && " + WAITING, 30, "the first frame, then its wait")
        for step in range(3):  # one animation frame, one frame shown
            shown = page.frames()
            page.evaluate("animationFrame()")
            page.wait_for("Module.webFrames === %d && %s" % (shown + 1, WAITING), 30, "one frame for one animation frame")
        # A second animation frame 2 ms into the frame's 10 ms of work: the frame is late.
        shown = page.frames()
        page.evaluate("animationFrame(); setTimeout(animationFrame, 2)")
        page.wait_for("Module.webFrames === %d && %s" % (shown + 2, WAITING), 30, "two frames for the two animation frames")
        # The browser's own pace again, and Esc ends the program.
        page.evaluate("window.requestAnimationFrame = function(c) { return setTimeout(c, 16); }; animationFrame()")
        page.wait_frames(3)
        page.hold_key("Escape", 0.15)
        page.wait_for("Module.ended === true", 30, "the program's end")
        self.assertEqual(page.errors, [])
        page.close()


if __name__ == "__main__":
    web_lib.main()
