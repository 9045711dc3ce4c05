// The page's backend's state and its start and stop.
#include <new>

#include "host/host_audio.h"
#include "host/host_backend.h"
#include "web/page_calls.h"
#include "web/web_state.h"

namespace {

alignas(WebState) unsigned char Storage[sizeof(WebState)];

// The state as at the program's start, but for what is the page's: whether it is shown and
// focused (the page reports only changes), and the window numbers given out so far.
void StartAfresh() {
  bool active = Web.input.active;
  HostWindow nextId = Web.video.nextId;
  Web = WebState{};
  Web.input.active = active;
  Web.video.nextId = nextId;
}

}  // namespace

WebState& Web = *new (Storage) WebState();

void HostStart() { StartAfresh(); }

// What the run left goes: the audio output, the canvas (hidden, as when its last window goes)
// and the cursor as the next run's first window finds it, and the page's events not yet
// taken, which were meant for this run's windows. The canvas and the listeners stay the page's.
void HostStop() {
  HostCloseAudioOutput();
  if (Web.video.started) {
    web_canvas_show(0);
    web_cursor_show(1);
  }
  WebPageEvent page;
  while (web_next_event(&page))
    if (page.kind == WEB_PAGE_ACTIVE) Web.input.active = page.detail != 0;
  StartAfresh();
}
