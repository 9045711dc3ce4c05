#include "web/frame_pacing.h"

#include "web/page_calls.h"

namespace {

// The longest wait of a pump: the program's timers are looked at no less often than this.
const int PumpWaitMs = 10;

bool FrameShown = false;

}  // namespace

void WebWaitAfterFrame() {
  FrameShown = true;
  web_wait_frame();
}

void WebWaitBeforePump() {
  if (!FrameShown) web_wait_input(PumpWaitMs);
  FrameShown = false;
}
