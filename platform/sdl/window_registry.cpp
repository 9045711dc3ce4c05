// Which SDL window each of our window handles stands for, and the screen shown in it.
#include <SDL.h>

#include "sdl/window.h"

namespace {

struct WindowRecord {
  HWND handle;
  SDL_Window* sdl;
  int screenWidth;  // 0 while no display mode is set
  int screenHeight;
};

// The program has one window; a few slots keep tests that make several honest.
WindowRecord Records[8];

// A free slot has a NULL handle, so NULL is refused first; otherwise a search for it would return
// an empty slot as if it were a window.
WindowRecord* Find(HWND window) {
  if (window == NULL) return NULL;
  for (WindowRecord& r : Records)
    if (r.handle == window) return &r;
  return NULL;
}

}  // namespace

// A handle already known keeps its slot but gets the new SDL window and loses its screen size.
// When all eight slots are taken the call changes nothing, and lookups of the handle give NULL.
void SdlRegisterWindow(HWND window, SDL_Window* sdlWindow) {
  WindowRecord* r = Find(window);
  if (r == NULL)
    for (WindowRecord& slot : Records)
      if (slot.handle == NULL) {
        r = &slot;
        break;
      }
  if (r == NULL) return;
  *r = WindowRecord{window, sdlWindow, 0, 0};
}

void SdlForgetWindow(HWND window) {
  if (WindowRecord* r = Find(window)) *r = WindowRecord{};
}

SDL_Window* SdlWindowOf(HWND window) {
  WindowRecord* r = Find(window);
  return r ? r->sdl : NULL;
}

// Asks SDL for the id of each recorded window, so a record must not outlive its SDL window.
HWND SdlHandleOfWindowId(unsigned int windowId) {
  for (WindowRecord& r : Records)
    if (r.handle != NULL && r.sdl != NULL && SDL_GetWindowID(r.sdl) == windowId) return r.handle;
  return NULL;
}

void SdlSetScreenSize(HWND window, int width, int height) {
  if (WindowRecord* r = Find(window)) {
    r->screenWidth = width;
    r->screenHeight = height;
  }
}

bool SdlGetScreenSize(HWND window, int* width, int* height) {
  WindowRecord* r = Find(window);
  if (r == NULL || r->screenWidth <= 0 || r->screenHeight <= 0) return false;
  *width = r->screenWidth;
  *height = r->screenHeight;
  return true;
}

// The screen's sides must not be zero, as both divide. An 800x600 screen in a 1920x1080 window:
// the full width would need a height of 1440, too much, so the height becomes 1080, the width
// 1440, and the place 240, 0.
void SdlScreenPlacement(int windowWidth, int windowHeight, int screenWidth, int screenHeight, int* x, int* y,
                        int* width, int* height) {
  // The larger whole-pixel size that fits both ways, aspect kept.
  long long w = windowWidth, h = (long long)screenHeight * windowWidth / screenWidth;
  if (h > windowHeight) {
    h = windowHeight;
    w = (long long)screenWidth * windowHeight / screenHeight;
  }
  *width = (int)w;
  *height = (int)h;
  *x = (windowWidth - (int)w) / 2;
  *y = (windowHeight - (int)h) / 2;
}

void SdlWindowToScreen(HWND window, int windowX, int windowY, int* screenX, int* screenY) {
  WindowRecord* r = Find(window);
  if (r == NULL || r->screenWidth <= 0 || r->sdl == NULL) {
    *screenX = windowX;
    *screenY = windowY;
    return;
  }
  int ww = 0, wh = 0;
  SDL_GetWindowSize(r->sdl, &ww, &wh);
  if (ww <= 0 || wh <= 0) {
    *screenX = windowX;
    *screenY = windowY;
    return;
  }
  int x, y, w, h;
  SdlScreenPlacement(ww, wh, r->screenWidth, r->screenHeight, &x, &y, &w, &h);
  // With that 800-wide screen drawn 1440 wide from x 240, window x 960 gives 720 * 800 / 1440 =
  // 400. A point in the left bar comes out negative and is held at 0 below.
  long long sx = w > 0 ? (long long)(windowX - x) * r->screenWidth / w : 0;
  long long sy = h > 0 ? (long long)(windowY - y) * r->screenHeight / h : 0;
  *screenX = (int)SDL_clamp(sx, 0LL, (long long)r->screenWidth - 1);
  *screenY = (int)SDL_clamp(sy, 0LL, (long long)r->screenHeight - 1);
}
