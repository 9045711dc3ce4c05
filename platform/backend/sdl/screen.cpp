// The window's pixels for presenting: the window surface itself where it is 8 bits a channel
// in 32, else a 32-bit image converted into it when shown. Drawing straight into the window
// surface is much cheaper than a streaming texture through SDL's renderer.
#include <SDL.h>

#include <vector>

#include "host/host_screen.h"
#include "sdl/sdl_shared.h"

namespace {

// The image drawn in place of a window surface of another format.
std::vector<Uint32> Image;

// The window surface last shown: its pixels are kept for the next lock of that window, until
// the window is uncovered or resized.
HostWindow ShownWindow = 0;
SDL_Surface* ShownSurface = NULL;
int ShownWidth = 0, ShownHeight = 0;

bool Direct(const SDL_Surface* s) {
  return s->format->BytesPerPixel == 4 && s->format->Rloss == 0 && s->format->Gloss == 0 && s->format->Bloss == 0;
}

// A lost window has no pixels any more.
SDL_Surface* SurfaceOf(HostWindow window) {
  SDL_Window* sdl = SdlWindowLost(window) ? NULL : SdlWindowOf(window);
  return sdl ? SDL_GetWindowSurface(sdl) : NULL;
}

}  // namespace

bool HostLockPixels(HostWindow window, HostPixels* pixels) {
  SDL_Surface* target = SurfaceOf(window);
  if (target == NULL) return false;
  if (!Direct(target)) {
    Image.resize((size_t)target->w * target->h);
    *pixels = HostPixels{reinterpret_cast<uint8_t*>(Image.data()), target->w * 4, target->w, target->h, 16, 8, 0, false};
    return true;
  }
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
  bool kept = window == ShownWindow && target == ShownSurface && target->w == ShownWidth && target->h == ShownHeight;
  *pixels = HostPixels{static_cast<uint8_t*>(target->pixels), target->pitch, target->w, target->h,
                       target->format->Rshift, target->format->Gshift, target->format->Bshift, kept};
  return true;
}

void HostShowPixels(HostWindow window) {
  SDL_Window* sdl = SdlWindowOf(window);
  SDL_Surface* target = SurfaceOf(window);
  if (target == NULL) return;
  if (!Direct(target)) {
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    SDL_ConvertPixels(target->w, target->h, SDL_PIXELFORMAT_XRGB8888, Image.data(), target->w * 4,
                      target->format->format, target->pixels, target->pitch);
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  SDL_UpdateWindowSurface(sdl);
  ShownWindow = window;
  ShownSurface = target;
  ShownWidth = target->w;
  ShownHeight = target->h;
}

void HostShowPixelRects(HostWindow window, const HostRect* rects, int count) {
  SDL_Window* sdl = SdlWindowOf(window);
  SDL_Surface* target = SurfaceOf(window);
  if (target == NULL) return;
  if (!Direct(target) || window != ShownWindow || target != ShownSurface) {
    HostShowPixels(window);
    return;
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (count > 0) SDL_UpdateWindowSurfaceRects(sdl, reinterpret_cast<const SDL_Rect*>(rects), count);
}

void SdlWindowUncovered(HostWindow window) {
  if (window == ShownWindow) ShownWindow = 0;
}
