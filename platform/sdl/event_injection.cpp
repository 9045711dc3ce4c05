/*
 * Builds SDL events from plain arguments and puts them in SDL's own queue, where they wait behind
 * earlier events until the queue is read. Every event is zeroed first, so a field left unset, such
 * as the timestamp, reads as 0.
 */
#include <SDL.h>
#include <string.h>

#include "sdl/event_injection.h"
#include "sdl/keyboard.h"
#include "sdl/window.h"

namespace {

// SDL numbers its windows from 1, so 0 marks an event that belongs to no window.
Uint32 IdOf(HWND window) {
  SDL_Window* sdl = SdlWindowOf(window);
  return sdl ? SDL_GetWindowID(sdl) : 0;
}

// SDL returns 0 when an event filter drops the event and a negative number on failure; both count
// as not pushed. SDL copies the event, so callers can build it on the stack.
bool Push(SDL_Event& e) { return SDL_PushEvent(&e) == 1; }

}  // namespace

bool SdlInjectKey(HWND window, int virtualKey, bool down, bool repeat, bool alt) {
  SDL_Event e;
  memset(&e, 0, sizeof e);
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = IdOf(window);
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  // A key without a scan code gives 0, SDL's unknown scan code, and the event is still pushed.
  e.key.keysym.scancode = (SDL_Scancode)SdlScancodeOfKey(virtualKey);
  e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
  e.key.keysym.mod = alt ? KMOD_LALT : KMOD_NONE;
  return Push(e);
}

bool SdlInjectText(HWND window, const char* utf8) {
  SDL_Event e;
  memset(&e, 0, sizeof e);
  e.type = SDL_TEXTINPUT;
  e.text.windowID = IdOf(window);
  SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
  return Push(e);
}

bool SdlInjectMouseMove(HWND window, int x, int y) {
  SDL_Event e;
  memset(&e, 0, sizeof e);
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = IdOf(window);
  e.motion.x = x;
  e.motion.y = y;
  return Push(e);
}

bool SdlInjectButton(HWND window, int button, bool down, int clicks, int x, int y) {
  SDL_Event e;
  memset(&e, 0, sizeof e);
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = IdOf(window);
  e.button.button = (Uint8)button;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = (Uint8)clicks;
  e.button.x = x;
  e.button.y = y;
  return Push(e);
}

bool SdlInjectWindowEvent(HWND window, int what) {
  // Indexed by what, so the order must stay minimised, restored, close.
  static const Uint8 events[] = {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_CLOSE};
  if (what < 0 || what > 2) return false;
  SDL_Event e;
  memset(&e, 0, sizeof e);
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = IdOf(window);
  e.window.event = events[what];
  return Push(e);
}

bool SdlInjectQuit() {
  SDL_Event e;
  memset(&e, 0, sizeof e);
  e.type = SDL_QUIT;
  return Push(e);
}
