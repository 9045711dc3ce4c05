#include <SDL.h>

#include "sdl/message_box.h"
#include "sdl/window.h"

bool SdlShowMessageBox(HWND owner, const char* text, const char* caption) {
  // A box needs video; without a display SDL refuses and the caller falls back to stderr.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, SdlWindowOf(owner)) == 0;
}
