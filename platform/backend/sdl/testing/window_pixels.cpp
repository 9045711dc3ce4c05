// What a test reads back of a window: the pixels of its surface as last shown, their size, and
// the window's title.
#include <SDL.h>

#include "host/host_testing.h"
#include "sdl/sdl_shared.h"

namespace {

SDL_Surface* SurfaceOf(HostWindow window) {
  SDL_Window* sdl = SdlWindowOf(window);
  return sdl ? SDL_GetWindowSurface(sdl) : NULL;
}

}  // namespace

bool HostWindowPixelsSize(HostWindow window, int* width, int* height) {
  SDL_Surface* s = SurfaceOf(window);
  if (s == NULL) return false;
  *width = s->w;
  *height = s->h;
  return true;
}

bool HostReadWindowPixel(HostWindow window, int x, int y, uint8_t* red, uint8_t* green, uint8_t* blue) {
  SDL_Surface* s = SurfaceOf(window);
  if (s == NULL || s->format->BytesPerPixel != 4 || x < 0 || y < 0 || x >= s->w || y >= s->h) return false;
  Uint32 p = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + (size_t)y * s->pitch + x * 4);
  SDL_GetRGB(p, s->format, red, green, blue);
  return true;
}


const char* HostWindowTitle(HostWindow window) {
  SDL_Window* sdl = SdlWindowOf(window);
  return sdl ? SDL_GetWindowTitle(sdl) : "";
}
