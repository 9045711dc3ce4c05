#include "web/frame_pacing.h"

#include <emscripten.h>

#include "web/page_calls.h"

namespace {

// The longest the program runs in a row without the page, when it shows no frames, and its
// wait then: the program's timers are looked at no less often than this.
const double PumpWaitMs = 10;

double LastReturn = -1e9;  // when the thread last came back from the browser

}  // namespace

void WebWaitAfterFrame() {
  web_wait_frame();
  LastReturn = emscripten_get_now();
}

void WebWaitForInput(int milliseconds) {
  web_wait_input(milliseconds);
  LastReturn = emscripten_get_now();
}

void WebWaitBeforePump() {
  if (emscripten_get_now() - LastReturn >= PumpWaitMs) WebWaitForInput((int)PumpWaitMs);
}
