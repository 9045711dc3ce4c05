// When the program hands the thread back to the browser. A shown frame waits for the next
// animation frame. A program that takes its input without showing frames (an inactive
// window, a loop of its own) waits in the event pump for the page's next event or a short
// time instead, so that it never holds the page and costs nothing while it has nothing to do.
#pragma once

// After a frame is shown.
void WebWaitAfterFrame();
// Before the page's events are taken.
void WebWaitBeforePump();
