// The screen a window shows: its display mode, full screen or windowed, its scaling, and its
// pixels for presenting: the window surface itself where it is 8 bits a channel in 32, else a
// 32-bit image converted into it when shown. Drawing straight into the window surface is much
// cheaper than a streaming texture through SDL's renderer.
#include <SDL.h>
#include <stdlib.h>
#include <string.h>

#include "host/host_screen.h"
#include "sdl/sdl_shared.h"
#include "sdl/sdl_state.h"

namespace {

bool SizeImage(size_t pixels) {
  if (pixels > Sdl.screen.imageCapacity) {
    uint32_t* larger = (uint32_t*)realloc(Sdl.screen.image, pixels * sizeof(Uint32));
    if (larger == NULL) return false;
    Sdl.screen.image = larger;
    Sdl.screen.imageCapacity = pixels;
  }
  if (pixels > Sdl.screen.imagePixels) memset(Sdl.screen.image + Sdl.screen.imagePixels, 0, (pixels - Sdl.screen.imagePixels) * sizeof(Uint32));
  Sdl.screen.imagePixels = pixels;
  return true;
}

bool Direct(const SDL_Surface* s) {
  return s->format->BytesPerPixel == 4 && s->format->Rloss == 0 && s->format->Gloss == 0 && s->format->Bloss == 0;
}

// A lost window has no pixels any more.
SDL_Surface* SurfaceOf(HostWindow window) {
  SDL_Window* sdl = SdlWindowLost(window) ? NULL : SdlWindowOf(window);
  return sdl ? SDL_GetWindowSurface(sdl) : NULL;
}

using ScreenRecord = SdlState::ScreenRecord;

ScreenRecord* FindScreen(HostWindow window) {
  if (window == 0) return NULL;
  for (ScreenRecord& r : Sdl.screen.screens)
    if (r.window == window) return &r;
  return NULL;
}

// The bounds of the display the window is on; false when SDL knows none.
bool DisplayBoundsOf(SDL_Window* sdl, SDL_Rect* bounds) {
  int display = SDL_GetWindowDisplayIndex(sdl);
  return display >= 0 && SDL_GetDisplayBounds(display, bounds) == 0;
}

// The borderless window over the whole desktop of its display.
void CoverDesktop(SDL_Window* sdl) {
  SDL_Rect whole;
  int display = SDL_GetWindowDisplayIndex(sdl);
  SDL_SetWindowBordered(sdl, SDL_FALSE);
  if (display >= 0 && SDL_GetDisplayBounds(display, &whole) == 0) {
    // Each change waits for the display's answer: one already made is not asked again.
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(sdl, &x, &y);
    SDL_GetWindowSize(sdl, &w, &h);
    if (x != whole.x || y != whole.y) SDL_SetWindowPosition(sdl, whole.x, whole.y);
    if (w != whole.w || h != whole.h) SDL_SetWindowSize(sdl, whole.w, whole.h);
  }
}

}  // namespace

bool HostLockPixels(HostWindow window, HostPixels* pixels) {
  SDL_Surface* target = SurfaceOf(window);
  if (target == NULL) return false;
  if (!Direct(target)) {
    if (!SizeImage((size_t)target->w * target->h)) return false;
    *pixels = HostPixels{reinterpret_cast<uint8_t*>(Sdl.screen.image), target->w * 4, target->w, target->h, 16, 8, 0, false};
    return true;
  }
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
  bool kept = window == Sdl.screen.shownWindow && target == Sdl.screen.shownSurface && target->w == Sdl.screen.shownWidth && target->h == Sdl.screen.shownHeight;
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
    SDL_ConvertPixels(target->w, target->h, SDL_PIXELFORMAT_XRGB8888, Sdl.screen.image, target->w * 4,
                      target->format->format, target->pixels, target->pitch);
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  SDL_UpdateWindowSurface(sdl);
  Sdl.screen.shownWindow = window;
  Sdl.screen.shownSurface = target;
  Sdl.screen.shownWidth = target->w;
  Sdl.screen.shownHeight = target->h;
}

void HostShowPixelRects(HostWindow window, const HostRect* rects, int count) {
  SDL_Window* sdl = SdlWindowOf(window);
  SDL_Surface* target = SurfaceOf(window);
  if (target == NULL) return;
  if (!Direct(target) || window != Sdl.screen.shownWindow || target != Sdl.screen.shownSurface) {
    HostShowPixels(window);
    return;
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  static_assert(sizeof(HostRect) == sizeof(SDL_Rect), "a host rectangle is laid out as SDL's");
  if (count > 0) SDL_UpdateWindowSurfaceRects(sdl, reinterpret_cast<const SDL_Rect*>(rects), count);
}

// A new window surface (X11: shared memory) gets its pages at the first write to each, some
// microseconds a page: about a millisecond for a full-screen window, in the first present
// after the wait of the frame. Read here, the pages are taken while the program waits, and
// the conversion then writes to memory that is there.
void HostPrepareScreens() {
  // Only where SDL's video may be called: a clock polled on another thread readies nothing.
  if (SDL_ThreadID() != Sdl.screen.screensThread) return;
  for (ScreenRecord& r : Sdl.screen.screens) {
    if (r.window == 0 || SdlWindowLost(r.window)) continue;
    SDL_Window* sdl = SdlWindowOf(r.window);
    SDL_Surface* surface = sdl ? SDL_GetWindowSurface(sdl) : NULL;
    if (surface == NULL || surface->pixels == NULL) continue;
    // SDL may make the next surface where the last one was: its pixels and size tell them apart.
    SdlState::PreparedPixels now{surface, surface->pixels, surface->w, surface->h};
    if (now.surface == r.prepared.surface && now.pixels == r.prepared.pixels && now.width == r.prepared.width &&
        now.height == r.prepared.height)
      continue;
    r.prepared = now;
    const volatile uint8_t* bytes = static_cast<const volatile uint8_t*>(surface->pixels);
    size_t size = (size_t)surface->pitch * (size_t)surface->h;
    uint8_t sum = 0;
    for (size_t at = 0; at < size; at += 4096) sum += bytes[at];
    if (size > 0) sum += bytes[size - 1];
    (void)sum;
  }
}

void SdlWindowUncovered(HostWindow window) {
  if (window == Sdl.screen.shownWindow) Sdl.screen.shownWindow = 0;
}

void SdlFreeScreenImage() {
  free(Sdl.screen.image);
  Sdl.screen.image = NULL;
  Sdl.screen.imagePixels = Sdl.screen.imageCapacity = 0;
  Sdl.screen.shownWindow = 0;
  Sdl.screen.shownSurface = NULL;
}

void HostShowScreen(HostWindow window, int width, int height) {
  SDL_Window* sdl = SdlWindowOf(window);
  if (sdl == NULL) return;
  ScreenRecord* r = FindScreen(window);
  if (r == NULL)
    for (ScreenRecord& slot : Sdl.screen.screens)
      if (slot.window == 0) {
        r = &slot;
        break;
      }
  if (r != NULL) *r = ScreenRecord{window, width, height, false, {}};
  Sdl.screen.screensThread = SDL_ThreadID();
  // The window's own framebuffer: one backed by a renderer texture presents slowly.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (r != NULL && !SdlWindowManagerRuns(sdl)) {
    CoverDesktop(sdl);
    r->coversDesktop = true;
    return;
  }
  SDL_SetWindowFullscreen(sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void HostSetFullScreen(HostWindow window, bool fullScreen) {
  SDL_Window* sdl = SdlWindowOf(window);
  int sw, sh;
  if (sdl == NULL || !SdlScreenSizeOf(window, &sw, &sh)) return;
  int display = SDL_GetWindowDisplayIndex(sdl);
  ScreenRecord* r = FindScreen(window);
  if (fullScreen) {
    // Where no window manager takes the full-screen state, the window's own size and place
    // cover the desktop.
    CoverDesktop(sdl);
    if (!SdlWindowManagerRuns(sdl)) {
      r->coversDesktop = true;
      return;
    }
    SDL_SetWindowFullscreen(sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  r->coversDesktop = false;
  SDL_SetWindowFullscreen(sdl, 0);
  SDL_SetWindowBordered(sdl, SDL_TRUE);
  SDL_Rect desk;
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &desk) != 0) desk = SDL_Rect{0, 0, sw, sh};
  // The title bar and frame, where a window manager draws them, take from the room.
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowBordersSize(sdl, &top, &left, &bottom, &right);
  int roomWidth = desk.w - left - right, roomHeight = desk.h - top - bottom;
  int scale = SDL_min(roomWidth / sw, roomHeight / sh);
  int width = sw * scale, height = sh * scale;
  if (scale < 1) {  // a desktop smaller than the screen: the screen shrunk to fit it
    HostPlacement fit = HostPlaceScreen(HOST_SCALE_ASPECT, roomWidth, roomHeight, sw, sh);
    width = SDL_max(fit.width, 1);
    height = SDL_max(fit.height, 1);
  }
  SDL_SetWindowSize(sdl, width, height);
  SDL_SetWindowPosition(sdl, SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display),
                        SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display));
}

void SdlKeepOnDisplay(HostWindow window) {
  SDL_Window* sdl = SdlWindowOf(window);
  int sw, sh;
  SDL_Rect whole;
  if (sdl == NULL || SdlWindowLost(window) || !SdlScreenSizeOf(window, &sw, &sh) || !DisplayBoundsOf(sdl, &whole))
    return;
  int w = 0, h = 0, x = 0, y = 0;
  SDL_GetWindowSize(sdl, &w, &h);
  SDL_GetWindowPosition(sdl, &x, &y);
  // Only a full screen past the display's edges, or a window larger than the display, is put
  // back: the sizes a switch with Alt+Enter passes through are left alone, and a window the
  // player moved partly off the display stays there.
  if (HostIsFullScreen(window)) {
    if (x >= whole.x && y >= whole.y && x + w <= whole.x + whole.w && y + h <= whole.y + whole.h) return;
    ScreenRecord* r = FindScreen(window);
    if (r != NULL && r->coversDesktop) {
      CoverDesktop(sdl);
      return;
    }
    SDL_SetWindowFullscreen(sdl, 0);
    CoverDesktop(sdl);
    SDL_SetWindowFullscreen(sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  if (w <= whole.w && h <= whole.h) return;
  w = SDL_min(w, whole.w);
  h = SDL_min(h, whole.h);
  SDL_SetWindowSize(sdl, w, h);
  SDL_SetWindowPosition(sdl, SDL_clamp(x, whole.x, whole.x + whole.w - w), SDL_clamp(y, whole.y, whole.y + whole.h - h));
}

bool HostIsFullScreen(HostWindow window) {
  SDL_Window* sdl = SdlWindowOf(window);
  if (sdl == NULL) return false;
  ScreenRecord* r = FindScreen(window);
  if (r != NULL && r->coversDesktop) return true;
  return (SDL_GetWindowFlags(sdl) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

// Read at each placement, so that a test (or a player's shell) that changes it is followed.
HostScaling HostChosenScaling() { return HostScalingNamed(SDL_getenv("VORNEL_SCALE")); }

bool SdlScreenSizeOf(HostWindow window, int* width, int* height) {
  ScreenRecord* r = FindScreen(window);
  if (r == NULL || r->width <= 0 || r->height <= 0) return false;
  *width = r->width;
  *height = r->height;
  return true;
}

void SdlForgetScreen(HostWindow window) {
  if (ScreenRecord* r = FindScreen(window)) *r = ScreenRecord{};
}

void SdlWindowToScreen(HostWindow window, int windowX, int windowY, int* screenX, int* screenY) {
  *screenX = windowX;
  *screenY = windowY;
  int sw, sh, ww = 0, wh = 0;
  SDL_Window* sdl = SdlWindowOf(window);
  if (sdl == NULL || !SdlScreenSizeOf(window, &sw, &sh)) return;
  SDL_GetWindowSize(sdl, &ww, &wh);
  if (ww <= 0 || wh <= 0) return;
  HostPlacement p = HostScreenPlacement(ww, wh, sw, sh);
  long long sx = p.width > 0 ? (long long)(windowX - p.x) * sw / p.width : 0;
  long long sy = p.height > 0 ? (long long)(windowY - p.y) * sh / p.height : 0;
  *screenX = (int)SDL_clamp(sx, 0LL, (long long)sw - 1);
  *screenY = (int)SDL_clamp(sy, 0LL, (long long)sh - 1);
}
