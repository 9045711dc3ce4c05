#include <SDL.h>

#include "host/host_message_box.h"
#include "sdl/sdl_shared.h"

bool HostShowMessageBox(HostWindow owner, const char* text, const char* caption) {
  // A box needs video; without a display SDL refuses and the caller falls back to stderr.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, SdlWindowOf(owner)) == 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return shown;
}
