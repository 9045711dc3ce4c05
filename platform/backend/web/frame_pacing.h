// When the program hands the thread back to the browser. A shown frame waits for the next
// animation frame; a wait for events waits for the page's next event or its time. A program
// that has not handed the thread back for a while (a loop of its own that takes its input
// without showing frames) waits in the event pump for a short time, so that it never holds
// the page.
#pragma once

// After a frame is shown.
void WebWaitAfterFrame();
// Until the page reports something or the time has passed.
void WebWaitForInput(int milliseconds);
// Before the page's events are taken.
void WebWaitBeforePump();
