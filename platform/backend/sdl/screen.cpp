// The window's pixels for presenting: the window surface itself where it is 8 bits a channel
// in 32, else a 32-bit image converted into it when shown. Drawing straight into the window
// surface is much cheaper than a streaming texture through SDL's renderer.
#include <SDL.h>
#include <stdlib.h>
#include <string.h>

#include "host/host_screen.h"
#include "sdl/sdl_shared.h"

namespace {

// The image drawn in place of a window surface of another format, its pixels beyond the last
// size black as a new image's; freed when the video stops.
Uint32* Image = NULL;
size_t ImagePixels = 0, ImageCapacity = 0;

bool SizeImage(size_t pixels) {
  if (pixels > ImageCapacity) {
    Uint32* larger = (Uint32*)realloc(Image, pixels * sizeof(Uint32));
    if (larger == NULL) return false;
    Image = larger;
    ImageCapacity = pixels;
  }
  if (pixels > ImagePixels) memset(Image + ImagePixels, 0, (pixels - ImagePixels) * sizeof(Uint32));
  ImagePixels = pixels;
  return true;
}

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
    if (!SizeImage((size_t)target->w * target->h)) return false;
    *pixels = HostPixels{reinterpret_cast<uint8_t*>(Image), target->w * 4, target->w, target->h, 16, 8, 0, false};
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
    SDL_ConvertPixels(target->w, target->h, SDL_PIXELFORMAT_XRGB8888, Image, target->w * 4,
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
  static_assert(sizeof(HostRect) == sizeof(SDL_Rect), "a host rectangle is laid out as SDL's");
  if (count > 0) SDL_UpdateWindowSurfaceRects(sdl, reinterpret_cast<const SDL_Rect*>(rects), count);
}

void SdlWindowUncovered(HostWindow window) {
  if (window == ShownWindow) ShownWindow = 0;
}

void SdlFreeScreenImage() {
  free(Image);
  Image = NULL;
  ImagePixels = ImageCapacity = 0;
  ShownWindow = 0;
  ShownSurface = NULL;
}
