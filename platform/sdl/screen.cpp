// Presentation: the screen surface converted to the window surface's 32-bit format, scaled
// to the letterbox. Conversion into the window surface is much cheaper than a streaming
// texture through SDL's renderer.
#include "sdl/screen.h"

#include <SDL.h>
#include <string.h>

#include <vector>

#include "sdl/window.h"

namespace {

struct TargetFormat {
  int rShift, gShift, bShift;
};

// One source row as 32-bit window pixels.
void ConvertRow(const PixelBuffer& screen, int y, const TargetFormat& f, const Uint32* paletteMap,
                Uint32* __restrict out) {
  const BYTE* row = screen.pixels + (size_t)y * screen.pitch;
  int w = screen.width;
  if (screen.bits == 16 && f.rShift == 16 && f.gShift == 8 && f.bShift == 0) {
    // The usual window format: constant shifts let the loop vectorise.
    const Uint16* s = reinterpret_cast<const Uint16*>(row);
    for (int x = 0; x < w; x++) {
      Uint32 p = s[x];
      Uint32 r = p >> 11, g = (p >> 5) & 63, b = p & 31;
      out[x] = ((r << 3) | (r >> 2)) << 16 | ((g << 2) | (g >> 4)) << 8 | ((b << 3) | (b >> 2));
    }
  } else if (screen.bits == 16) {
    const Uint16* s = reinterpret_cast<const Uint16*>(row);
    for (int x = 0; x < w; x++) {
      Uint32 p = s[x];
      Uint32 r = p >> 11, g = (p >> 5) & 63, b = p & 31;
      r = (r << 3) | (r >> 2);
      g = (g << 2) | (g >> 4);
      b = (b << 3) | (b >> 2);
      out[x] = (r << f.rShift) | (g << f.gShift) | (b << f.bShift);
    }
  } else if (screen.bits == 8) {
    for (int x = 0; x < w; x++) out[x] = paletteMap[row[x]];
  } else {
    const Uint32* s = reinterpret_cast<const Uint32*>(row);
    for (int x = 0; x < w; x++) {
      Uint32 p = s[x];
      out[x] = (((p >> 16) & 255) << f.rShift) | (((p >> 8) & 255) << f.gShift) | ((p & 255) << f.bShift);
    }
  }
}

void ClearRow(Uint32* row, int from, int to) {
  for (int x = from; x < to; x++) row[x] = 0;
}

}  // namespace

void SdlShowScreen(HWND window, int width, int height) {
  SdlSetScreenSize(window, width, height);
  // The window's own framebuffer: one backed by a renderer texture presents slowly.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Window* w = SdlWindowOf(window)) SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlPresentScreen(HWND window, const PixelBuffer& screen) {
  SDL_Window* w = SdlWindowOf(window);
  if (w == NULL || screen.pixels == NULL) return;
  SDL_Surface* target = SDL_GetWindowSurface(w);
  if (target == NULL) return;
  // Other window formats than 8 bits a channel in 32 get the picture through a 32-bit image.
  bool direct = target->format->BytesPerPixel == 4 && target->format->Rloss == 0 &&
                target->format->Gloss == 0 && target->format->Bloss == 0;
  TargetFormat f = direct ? TargetFormat{target->format->Rshift, target->format->Gshift, target->format->Bshift}
                          : TargetFormat{16, 8, 0};
  Uint32 paletteMap[256] = {0};
  if (screen.bits == 8 && screen.palette)
    for (int i = 0; i < 256; i++) {
      const PALETTEENTRY& e = screen.palette[i];
      paletteMap[i] = ((Uint32)e.peRed << f.rShift) | ((Uint32)e.peGreen << f.gShift) | ((Uint32)e.peBlue << f.bShift);
    }
  int px, py, pw, ph;
  SdlScreenPlacement(target->w, target->h, screen.width, screen.height, &px, &py, &pw, &ph);
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  static std::vector<Uint32> image;
  if (!direct) image.resize((size_t)target->w * target->h);
  BYTE* base = direct ? static_cast<BYTE*>(target->pixels) : reinterpret_cast<BYTE*>(image.data());
  int pitch = direct ? target->pitch : target->w * 4;
  auto targetRow = [&](int y) { return reinterpret_cast<Uint32*>(base + (size_t)y * pitch); };
  for (int y = 0; y < py; y++) ClearRow(targetRow(y), 0, target->w);
  for (int y = py + ph; y < target->h; y++) ClearRow(targetRow(y), 0, target->w);
  if (pw == screen.width && ph == screen.height) {
    for (int y = 0; y < ph; y++) {
      Uint32* row = targetRow(py + y);
      ClearRow(row, 0, px);
      ConvertRow(screen, y, f, paletteMap, row + px);
      ClearRow(row, px + pw, target->w);
    }
  } else {
    static std::vector<Uint32> converted;
    static std::vector<int> columns;
    converted.resize((size_t)screen.width);
    columns.resize((size_t)pw);
    for (int x = 0; x < pw; x++) columns[(size_t)x] = (int)((long long)x * screen.width / pw);
    int lastSource = -1;
    for (int y = 0; y < ph; y++) {
      Uint32* row = targetRow(py + y);
      int sy = (int)((long long)y * screen.height / ph);
      if (sy == lastSource) {
        memcpy(row, targetRow(py + y - 1), (size_t)target->w * 4);
        continue;
      }
      ConvertRow(screen, sy, f, paletteMap, converted.data());
      ClearRow(row, 0, px);
      const Uint32* from = converted.data();
      const int* column = columns.data();
      Uint32* to = row + px;
      for (int x = 0; x < pw; x++) to[x] = from[column[x]];
      ClearRow(row, px + pw, target->w);
      lastSource = sy;
    }
  }
  if (!direct)
    SDL_ConvertPixels(target->w, target->h, SDL_PIXELFORMAT_XRGB8888, image.data(), pitch, target->format->format,
                      target->pixels, target->pitch);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  SDL_UpdateWindowSurface(w);
}

bool SdlOpenTestWindow(HWND window, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_Window* w = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_BORDERLESS);
  if (w == NULL) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SdlRegisterWindow(window, w);
  return true;
}

bool SdlWindowPixelsSize(HWND window, int* width, int* height) {
  SDL_Window* w = SdlWindowOf(window);
  SDL_Surface* s = w ? SDL_GetWindowSurface(w) : NULL;
  if (s == NULL) return false;
  *width = s->w;
  *height = s->h;
  return true;
}

bool SdlReadWindowPixel(HWND window, int x, int y, BYTE* red, BYTE* green, BYTE* blue) {
  SDL_Window* w = SdlWindowOf(window);
  SDL_Surface* s = w ? SDL_GetWindowSurface(w) : NULL;
  if (s == NULL || s->format->BytesPerPixel != 4 || x < 0 || y < 0 || x >= s->w || y >= s->h) return false;
  Uint32 p = *reinterpret_cast<const Uint32*>(static_cast<const BYTE*>(s->pixels) + (size_t)y * s->pitch + x * 4);
  SDL_GetRGB(p, s->format, red, green, blue);
  return true;
}

void SdlCloseTestWindow(HWND window) {
  SDL_Window* w = SdlWindowOf(window);
  if (w == NULL) return;
  SdlForgetWindow(window);
  SDL_DestroyWindow(w);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
