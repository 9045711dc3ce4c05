// The audio output through Web Audio. The page pulls the mix on the browser's thread while
// the program waits for its next frame, so the pull never runs beside the program's code.
#include <emscripten.h>
#include <string.h>

#include "host/host_audio.h"
#include "web/page_calls.h"

namespace {

HostAudioPull Pull = nullptr;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void WebAudioPull(float* out, int frames) {
  if (Pull)
    Pull(out, frames);
  else
    memset(out, 0, sizeof(float) * 2 * (size_t)frames);
}

bool HostOpenAudioOutput(int rate, HostAudioPull pull) {
  if (Pull) return true;
  if (pull == nullptr || rate <= 0) return false;
  Pull = pull;
  if (!web_audio_open(rate)) {
    Pull = nullptr;
    return false;
  }
  return true;
}

void HostCloseAudioOutput() {
  if (Pull == nullptr) return;
  web_audio_close();
  Pull = nullptr;
}
