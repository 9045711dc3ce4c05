// The audio output through Web Audio. The page pulls the mix on the browser's thread while
// the program waits for its next frame, so the pull never runs beside the program's code.
#include <emscripten.h>
#include <string.h>

#include "host/host_audio.h"
#include "web/page_calls.h"
#include "web/web_state.h"

extern "C" EMSCRIPTEN_KEEPALIVE void WebAudioPull(float* out, int frames) {
  if (Web.audio.pull)
    Web.audio.pull(out, frames);
  else
    memset(out, 0, sizeof(float) * 2 * (size_t)frames);
}

bool HostOpenAudioOutput(int rate, HostAudioPull pull) {
  if (Web.audio.pull) return true;
  if (pull == nullptr || rate <= 0) return false;
  Web.audio.pull = pull;
  if (!web_audio_open(rate)) {
    Web.audio.pull = nullptr;
    return false;
  }
  return true;
}

void HostCloseAudioOutput() {
  if (Web.audio.pull == nullptr) return;
  web_audio_close();
  Web.audio.pull = nullptr;
}
