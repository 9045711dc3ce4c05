/*
 * Turns SDL's queue into SdlInput records, one per call. Pumping and taking are separate steps:
 * taking reads only what is already queued, so new system input shows up only after a pump. Both
 * do nothing until SDL's video is running.
 */
#include <SDL.h>
#include <string.h>

#include "sdl/events.h"
#include "sdl/keyboard.h"
#include "sdl/window.h"

void SdlPumpEvents() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_PumpEvents();
}

namespace {

// Translates one SDL event; false for events that mean nothing to our windows.
bool Translate(const SDL_Event& e, SdlInput* in) {
  // Clears what an earlier, rejected event left in the record, and gives the fields a kind does
  // not use the value 0, or NULL for the window.
  memset(in, 0, sizeof *in);
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      SdlKeyInfo key = SdlKeyOfScancode(e.key.keysym.scancode);
      in->kind = e.type == SDL_KEYDOWN ? SDL_INPUT_KEY_DOWN : SDL_INPUT_KEY_UP;
      in->window = SdlHandleOfWindowId(e.key.windowID);
      in->virtualKey = key.virtualKey;
      in->scanCode = key.scanCode;
      in->extended = key.extended;
      in->repeat = e.key.repeat != 0;
      // KMOD_ALT covers both the left and the right Alt.
      in->alt = (e.key.keysym.mod & KMOD_ALT) != 0;
      return in->window != NULL;
    }
    case SDL_TEXTINPUT:
      in->kind = SDL_INPUT_TEXT;
      in->window = SdlHandleOfWindowId(e.text.windowID);
      SDL_strlcpy(in->text, e.text.text, sizeof in->text);
      return in->window != NULL;
    case SDL_MOUSEMOTION:
      in->kind = SDL_INPUT_MOUSE_MOVE;
      in->window = SdlHandleOfWindowId(e.motion.windowID);
      SdlWindowToScreen(in->window, e.motion.x, e.motion.y, &in->x, &in->y);
      return in->window != NULL;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      in->kind = e.type == SDL_MOUSEBUTTONDOWN ? SDL_INPUT_BUTTON_DOWN : SDL_INPUT_BUTTON_UP;
      in->window = SdlHandleOfWindowId(e.button.windowID);
      in->button = e.button.button;
      in->clicks = e.button.clicks;
      SdlWindowToScreen(in->window, e.button.x, e.button.y, &in->x, &in->y);
      return in->window != NULL;
    case SDL_WINDOWEVENT:
      in->window = SdlHandleOfWindowId(e.window.windowID);
      if (in->window == NULL) return false;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: in->kind = SDL_INPUT_MINIMISED; return true;
        case SDL_WINDOWEVENT_RESTORED: in->kind = SDL_INPUT_RESTORED; return true;
        case SDL_WINDOWEVENT_CLOSE: in->kind = SDL_INPUT_CLOSE; return true;
        default: return false;
      }
    case SDL_QUIT:
      // The one kind accepted without a window; the clearing above leaves it NULL.
      in->kind = SDL_INPUT_QUIT;
      return true;
    default:
      return false;
  }
}

}  // namespace

// Events that Translate rejects are removed and lost, not put back: with a window-moved event
// queued before a key press in a known window, one call drops the first and returns the second.
// Rejected events also write to the record, so its contents count only when the result is true.
bool SdlTakeInput(SdlInput* input) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
    if (Translate(e, input)) return true;
  return false;
}
