// The page's input as host events. The page queues what happens in it (web/host_library.js);
// the pump moves that into the backend's queue in the window owning the canvas, keeping the
// held keys and buttons as of that moment.
#include <string.h>

#include "host/host_events.h"
#include "web/dom_keys.h"
#include "web/frame_pacing.h"
#include "web/page_calls.h"
#include "web/web_state.h"
#include "web/windows.h"

namespace {

const int KeyCount = WebState::Input::KeyCount;

// Zeroing the whole event leaves the fields a kind does not use at 0, and Translate counts on it
// for the end of its text copy.
HostEvent EventFor(HostEventKind kind, HostWindow window) {
  HostEvent e;
  memset(&e, 0, sizeof e);
  e.kind = kind;
  e.window = window;
  return e;
}

// The result also indexes Web.input.buttons; 0 marks a button the host has no code for, which
// Translate drops.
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
    if (Web.input.keys[key]) {
      Web.input.keys[key] = false;
      HostEvent e = EventFor(HOST_EVENT_KEY_UP, window);
      e.key = key;
      Web.input.queue.push_back(e);
    }
  for (int button = 1; button < 4; button++)
    if (Web.input.buttons[button]) {
      Web.input.buttons[button] = false;
      HostEvent e = EventFor(HOST_EVENT_BUTTON_UP, window);
      e.button = button;
      Web.input.queue.push_back(e);
    }
}

// The order of the checks matters: a resize makes no event, and a focus change is recorded even
// when no window owns the canvas. Other input without such a window is dropped, and the held state
// stays as it was.
void Translate(const WebPageEvent& page) {
  WebWindow* w = WebCanvasWindow();
  if (page.kind == WEB_PAGE_RESIZE) {
    if (w) WebPlaceCanvas(*w);
    return;
  }
  if (page.kind == WEB_PAGE_ACTIVE && w == NULL) {
    Web.input.active = page.detail != 0;  // told to the window when it is shown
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
      e.numLock = Web.input.numLock = (page.flags & WEB_FLAG_NUM_LOCK) != 0;
      // A key without a host code is still queued, with key 0, but never marked as held.
      if (e.key != 0) Web.input.keys[e.key] = down;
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
      Web.input.buttons[e.button] = down;
      break;
    }
    case WEB_PAGE_ACTIVE: {
      bool active = page.detail != 0;
      // A repeated report of the same state must not queue a second event.
      if (active == Web.input.active) return;
      Web.input.active = active;
      // The releases enter the queue before the minimise event, which is pushed at the end: with
      // one key held, the program takes KEY_UP, then MINIMISED.
      if (!active) ReleaseHeld(w->id);
      e.kind = active ? HOST_EVENT_RESTORED : HOST_EVENT_MINIMISED;
      break;
    }
    default:
      return;
  }
  Web.input.queue.push_back(e);
}

}  // namespace

void HostPumpEvents() {
  WebWaitBeforePump();
  WebPageEvent page;
  while (web_next_event(&page)) {
    // The text is read as a C string from here on, so it is ended even if the page filled all its
    // bytes.
    page.text[sizeof page.text - 1] = 0;
    Translate(page);
  }
}

void WebNoteWindowShown(HostWindow window) {
  // Translate only recorded a focus loss that came while no window owned the canvas, so the window
  // hears of it here.
  if (!Web.input.active) Web.input.queue.push_back(EventFor(HOST_EVENT_MINIMISED, window));
}

void HostWaitEvents(int milliseconds) {
  // Queued events end the wait at once. What arrives during the wait stays with the page until the
  // next HostPumpEvents.
  if (!Web.input.queue.empty() || milliseconds <= 0) return;
  WebWaitForInput(milliseconds);
}

bool HostTakeEvent(HostEvent* event) {
  if (Web.input.queue.empty() || event == NULL) return false;
  *event = Web.input.queue.front();
  Web.input.queue.pop_front();
  return true;
}

// This is the state after the last pump, not after the last event taken: if one pump moved a press
// and its release, the key reads as up while its KEY_DOWN is still queued.
bool HostKeyHeld(int key) { return key > 0 && key < KeyCount && Web.input.keys[key]; }

bool HostNumLockOn() { return Web.input.numLock; }

bool HostButtonHeld(int button) { return button > 0 && button < 4 && Web.input.buttons[button]; }
