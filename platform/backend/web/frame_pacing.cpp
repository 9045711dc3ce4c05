#include "web/frame_pacing.h"

#include <emscripten.h>

#include "web/page_calls.h"
#include "web/web_state.h"

namespace {

// The longest the program runs in a row without the page, when it shows no frames, and its
// wait then: the program's timers are looked at no less often than this.
const double PumpWaitMs = 10;

}  // namespace

void WebWaitAfterFrame() {
  web_wait_frame();
  Web.pacing.lastReturn = emscripten_get_now();
}

void WebWaitForInput(int milliseconds) {
  web_wait_input(milliseconds);
  Web.pacing.lastReturn = emscripten_get_now();
}

void WebWaitBeforePump() {
  if (emscripten_get_now() - Web.pacing.lastReturn >= PumpWaitMs) WebWaitForInput((int)PumpWaitMs);
}
