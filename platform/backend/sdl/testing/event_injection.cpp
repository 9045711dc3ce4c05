// Real SDL events pushed into SDL's queue as if the user had made them, so that the whole
// translation into window messages runs.
#include <SDL.h>
#include <string.h>

#include "host/host_testing.h"
#include "sdl/sdl_shared.h"

namespace {

// SDL_PushEvent gives 1 when the event is queued, 0 when a filter drops it and a negative number
// on failure, so only 1 counts as success.
bool Push(SDL_Event& e) { return SDL_PushEvent(&e) == 1; }

// Fields an injector does not set read as 0; HostInjectKeyWith relies on this for its repeat flag.
SDL_Event Blank(Uint32 type) {
  SDL_Event e;
  memset(&e, 0, sizeof e);
  e.type = type;
  return e;
}

}  // namespace

// Only an event is queued: SDL's own keyboard state does not change, so HostKeyHeld does not see
// the injected key.
bool HostInjectKey(HostWindow window, int key, bool down, bool repeat, bool alt, bool numLock) {
  SDL_Event e = Blank(down ? SDL_KEYDOWN : SDL_KEYUP);
  e.key.windowID = window;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  // A host code missing from the key table becomes scan code 0, and the event is still pushed.
  e.key.keysym.scancode = (SDL_Scancode)SdlScancodeOf(key);
  e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
  e.key.keysym.mod = (Uint16)((alt ? KMOD_LALT : KMOD_NONE) | (numLock ? KMOD_NUM : KMOD_NONE));
  return Push(e);
}

// Unlike HostInjectKey, this tells left Alt from right Alt, can add left Ctrl, and reports Num
// Lock as on in every event.
bool HostInjectKeyWith(HostWindow window, int key, bool down, int modifiers) {
  SDL_Event e = Blank(down ? SDL_KEYDOWN : SDL_KEYUP);
  e.key.windowID = window;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = (SDL_Scancode)SdlScancodeOf(key);
  e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
  int mod = KMOD_NUM;
  if (modifiers & HOST_TEST_LEFT_ALT) mod |= KMOD_LALT;
  if (modifiers & HOST_TEST_RIGHT_ALT) mod |= KMOD_RALT;
  if (modifiers & HOST_TEST_LEFT_CTRL) mod |= KMOD_LCTRL;
  e.key.keysym.mod = (Uint16)mod;
  return Push(e);
}

bool HostInjectText(HostWindow window, const char* utf8) {
  SDL_Event e = Blank(SDL_TEXTINPUT);
  e.text.windowID = window;
  // The event holds 32 bytes with the ending zero, so text past 31 bytes is cut off.
  SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
  return Push(e);
}

// The relative motion and the held-button mask stay 0; only the position is given.
bool HostInjectMouseMove(HostWindow window, int x, int y) {
  SDL_Event e = Blank(SDL_MOUSEMOTION);
  e.motion.windowID = window;
  e.motion.x = x;
  e.motion.y = y;
  return Push(e);
}

// SDL counts no clicks for pushed events, so the caller gives the number itself: 2 for the second
// press of a double click.
bool HostInjectButton(HostWindow window, int button, bool down, int clicks, int x, int y) {
  SDL_Event e = Blank(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP);
  e.button.windowID = window;
  e.button.button = (Uint8)button;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = (Uint8)clicks;
  e.button.x = x;
  e.button.y = y;
  return Push(e);
}

bool HostInjectWindowChange(HostWindow window, HostWindowChange change) {
  SDL_Event e = Blank(SDL_WINDOWEVENT);
  e.window.windowID = window;
  switch (change) {
    case HOST_CHANGE_MINIMISE: e.window.event = SDL_WINDOWEVENT_MINIMIZED; break;
    case HOST_CHANGE_RESTORE: e.window.event = SDL_WINDOWEVENT_RESTORED; break;
    case HOST_CHANGE_CLOSE: e.window.event = SDL_WINDOWEVENT_CLOSE; break;
    // The loss bypasses the queue: the window is marked at once and SdlTakeLoss reports it later.
    // The result is true even for a window that is not watched.
    case HOST_CHANGE_DESTROY: SdlNoteLoss(window); return true;  // as the server's notice does
    default: return false;
  }
  return Push(e);
}

bool HostInjectQuit() {
  SDL_Event e = Blank(SDL_QUIT);
  return Push(e);
}
