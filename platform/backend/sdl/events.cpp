// SDL's events told as host events: keys by host code, the mouse in screen pixels.
#include <SDL.h>
#include <string.h>

#include "host/host_events.h"
#include "sdl/sdl_shared.h"

void HostPumpEvents() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_PumpEvents();
}

namespace {

// Only events of a window the backend made concern its callers.
bool Ours(HostWindow window) { return SdlWindowOf(window) != NULL; }

// Translates one SDL event; false for events that mean nothing to our windows.
bool Translate(const SDL_Event& e, HostEvent* out) {
  // Fields an event kind does not set stay zero, and a quit event gets its window 0 from here.
  memset(out, 0, sizeof *out);
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out->kind = e.type == SDL_KEYDOWN ? HOST_EVENT_KEY_DOWN : HOST_EVENT_KEY_UP;
      out->window = e.key.windowID;
      out->key = SdlHostKeyOf(e.key.keysym.scancode);
      out->repeat = e.key.repeat != 0;
      out->alt = (e.key.keysym.mod & KMOD_ALT) != 0;
      // Right Alt sets both alt and altGraph, since KMOD_ALT covers either Alt key; left Alt sets
      // altGraph only together with Ctrl.
      out->altGraph = (e.key.keysym.mod & (KMOD_RALT | KMOD_MODE)) != 0 ||
                      ((e.key.keysym.mod & KMOD_CTRL) != 0 && (e.key.keysym.mod & KMOD_ALT) != 0);
      out->numLock = (e.key.keysym.mod & KMOD_NUM) != 0;
      return Ours(out->window);
    case SDL_TEXTINPUT:
      out->kind = HOST_EVENT_TEXT;
      out->window = e.text.windowID;
      SDL_strlcpy(out->text, e.text.text, sizeof out->text);
      return Ours(out->window);
    case SDL_MOUSEMOTION:
      out->kind = HOST_EVENT_MOUSE_MOVE;
      out->window = e.motion.windowID;
      SdlWindowToScreen(out->window, e.motion.x, e.motion.y, &out->x, &out->y);
      return Ours(out->window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      out->kind = e.type == SDL_MOUSEBUTTONDOWN ? HOST_EVENT_BUTTON_DOWN : HOST_EVENT_BUTTON_UP;
      out->window = e.button.windowID;
      out->button = e.button.button;  // SDL numbers left, middle and right as the host does
      out->clicks = e.button.clicks;
      SdlWindowToScreen(out->window, e.button.x, e.button.y, &out->x, &out->y);
      return Ours(out->window);
    case SDL_WINDOWEVENT:
      out->window = e.window.windowID;
      // Checked before the inner switch, unlike the cases above, because several cases below act
      // on the window instead of just filling in the event.
      if (!Ours(out->window)) return false;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: out->kind = HOST_EVENT_MINIMISED; return true;
        case SDL_WINDOWEVENT_RESTORED: out->kind = HOST_EVENT_RESTORED; return true;
        case SDL_WINDOWEVENT_CLOSE: out->kind = HOST_EVENT_CLOSE; return true;
        // From here down the changes are handled inside the backend: the calls are made for their
        // effect, and false keeps the event from the caller.
        case SDL_WINDOWEVENT_SHOWN: SdlWindowUncovered(out->window), SdlWindowShown(out->window); return false;
        case SDL_WINDOWEVENT_EXPOSED: SdlWindowUncovered(out->window); return false;
        case SDL_WINDOWEVENT_SIZE_CHANGED: SdlWindowUncovered(out->window), SdlKeepOnDisplay(out->window); return false;
        case SDL_WINDOWEVENT_MOVED: SdlKeepOnDisplay(out->window); return false;
        default: return false;
      }
    // No ownership check here: the request concerns the whole program, and no window would match.
    case SDL_QUIT:
      out->kind = HOST_EVENT_QUIT;
      return true;
    case SDL_SYSWMEVENT:
      SdlNoteSystemEvent(e);  // reported by HostTakeEvent, after the events before it
      return false;
    default:
      return false;
  }
}

}  // namespace

// Goes round until an event translates or the queue is empty, so events dropped by Translate never
// end the caller's loop early.
bool HostTakeEvent(HostEvent* event) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  SDL_Event e;
  for (;;) {
    HostWindow lost;
    // Asked on every round, so a loss noted while Translate handled a system event is reported
    // before the next queued event is taken. Translate does not run on this path, hence the
    // separate clearing.
    if (SdlTakeLoss(&lost)) {
      memset(event, 0, sizeof *event);
      event->kind = HOST_EVENT_DESTROYED;
      event->window = lost;
      return true;
    }
    // SDL_PeepEvents does not pump, so new system input appears only after a pump such as
    // HostPumpEvents. Comparing with 1 ends the loop on an empty queue (0) and on an error
    // (negative) alike.
    if (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) return false;
    if (Translate(e, event)) return true;
  }
}
