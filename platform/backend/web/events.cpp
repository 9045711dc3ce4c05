// The page's input as host events. The page queues what happens in it (web/host_library.js);
// the pump moves that into the backend's queue in the window owning the canvas, keeping the
// held keys and buttons as of that moment.
#include <string.h>

#include <deque>

#include "host/host_events.h"
#include "web/dom_keys.h"
#include "web/frame_pacing.h"
#include "web/page_calls.h"
#include "web/windows.h"

namespace {

const int KeyCount = 2 * HOST_KEY_EXTENDED;

struct WebInput {
  std::deque<HostEvent> queue;
  bool keys[KeyCount] = {};
  bool buttons[4] = {};
  bool numLock = false;  // as the last key said
  bool active = true;
};
WebInput Input;

HostEvent EventFor(HostEventKind kind, HostWindow window) {
  HostEvent e;
  memset(&e, 0, sizeof e);
  e.kind = kind;
  e.window = window;
  return e;
}

int HostButtonOf(int domButton) {
  switch (domButton) {
    case 0: return HOST_BUTTON_LEFT;
    case 1: return HOST_BUTTON_MIDDLE;
    case 2: return HOST_BUTTON_RIGHT;
    default: return 0;
  }
}

// A page that loses the focus hears no releases: what is held is let go, as a window that
// loses the keyboard lets go of its keys.
void ReleaseHeld(HostWindow window) {
  for (int key = 0; key < KeyCount; key++)
    if (Input.keys[key]) {
      Input.keys[key] = false;
      HostEvent e = EventFor(HOST_EVENT_KEY_UP, window);
      e.key = key;
      Input.queue.push_back(e);
    }
  for (int button = 1; button < 4; button++)
    if (Input.buttons[button]) {
      Input.buttons[button] = false;
      HostEvent e = EventFor(HOST_EVENT_BUTTON_UP, window);
      e.button = button;
      Input.queue.push_back(e);
    }
}

void Translate(const WebPageEvent& page) {
  WebWindow* w = WebCanvasWindow();
  if (page.kind == WEB_PAGE_RESIZE) {
    if (w) WebPlaceCanvas(*w);
    return;
  }
  if (page.kind == WEB_PAGE_ACTIVE && w == NULL) {
    Input.active = page.detail != 0;  // told to the window when it is shown
    return;
  }
  if (w == NULL) return;
  HostEvent e = EventFor(HOST_EVENT_KEY_DOWN, w->id);
  switch (page.kind) {
    case WEB_PAGE_KEY_DOWN:
    case WEB_PAGE_KEY_UP: {
      bool down = page.kind == WEB_PAGE_KEY_DOWN;
      e.kind = down ? HOST_EVENT_KEY_DOWN : HOST_EVENT_KEY_UP;
      e.key = WebKeyOfDomCode(page.text);
      e.repeat = down && (page.flags & WEB_FLAG_REPEAT) != 0;
      e.alt = (page.flags & WEB_FLAG_ALT) != 0;
      e.altGraph = (page.flags & WEB_FLAG_ALT_GRAPH) != 0;
      e.numLock = Input.numLock = (page.flags & WEB_FLAG_NUM_LOCK) != 0;
      if (e.key != 0) Input.keys[e.key] = down;
      break;
    }
    case WEB_PAGE_TEXT:
      e.kind = HOST_EVENT_TEXT;
      strncpy(e.text, page.text, sizeof e.text - 1);
      break;
    case WEB_PAGE_MOUSE_MOVE:
      e.kind = HOST_EVENT_MOUSE_MOVE;
      WebViewportToWindow(*w, page.x, page.y, &e.x, &e.y);
      break;
    case WEB_PAGE_BUTTON_DOWN:
    case WEB_PAGE_BUTTON_UP: {
      bool down = page.kind == WEB_PAGE_BUTTON_DOWN;
      e.kind = down ? HOST_EVENT_BUTTON_DOWN : HOST_EVENT_BUTTON_UP;
      e.button = HostButtonOf(page.button);
      if (e.button == 0) return;
      e.clicks = page.detail > 0 ? page.detail : 1;
      WebViewportToWindow(*w, page.x, page.y, &e.x, &e.y);
      Input.buttons[e.button] = down;
      break;
    }
    case WEB_PAGE_ACTIVE: {
      bool active = page.detail != 0;
      if (active == Input.active) return;
      Input.active = active;
      if (!active) ReleaseHeld(w->id);
      e.kind = active ? HOST_EVENT_RESTORED : HOST_EVENT_MINIMISED;
      break;
    }
    default:
      return;
  }
  Input.queue.push_back(e);
}

}  // namespace

void HostPumpEvents() {
  WebWaitBeforePump();
  WebPageEvent page;
  while (web_next_event(&page)) {
    page.text[sizeof page.text - 1] = 0;
    Translate(page);
  }
}

void WebNoteWindowShown(HostWindow window) {
  if (!Input.active) Input.queue.push_back(EventFor(HOST_EVENT_MINIMISED, window));
}

void HostWaitEvents(int milliseconds) {
  if (!Input.queue.empty() || milliseconds <= 0) return;
  WebWaitForInput(milliseconds);
}

bool HostTakeEvent(HostEvent* event) {
  if (Input.queue.empty() || event == NULL) return false;
  *event = Input.queue.front();
  Input.queue.pop_front();
  return true;
}

bool HostKeyHeld(int key) { return key > 0 && key < KeyCount && Input.keys[key]; }

bool HostNumLockOn() { return Input.numLock; }

bool HostButtonHeld(int button) { return button > 0 && button < 4 && Input.buttons[button]; }
