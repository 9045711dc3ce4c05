// Presentation: the screen surface converted to the window surface's 32-bit format, scaled
// to the letterbox. Conversion into the window surface is much cheaper than a streaming
// texture through SDL's renderer.
#include "sdl/screen.h"

#include <SDL.h>
#include <string.h>

#include <vector>

#include "gdi/pixel_rows.h"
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
  if (screen.bits == 16) {
    // Vector code for the usual window formats.
    Convert565Row(reinterpret_cast<const Uint16*>(row), out, w, RgbShifts{f.rShift, f.gShift, f.bShift});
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
  if (to > from) memset(row + from, 0, (size_t)(to - from) * 4);
}

// The window's 32-bit rows and the picture's rectangle in them.
struct WindowRows {
  BYTE* base;
  int pitch, width;
  int x, y, w, h;
  Uint32* Row(int picture) const { return reinterpret_cast<Uint32*>(base + (size_t)(y + picture) * pitch); }
};

// The 5-6-5 screen scaled into the window. Each source row is widened and converted once,
// into the first window row it covers and, in the same pass where the processor has one,
// into the second; further repeats are copies. The widening reads up to 8 pixels past a
// row: the next row's, or for the last row a padded copy.
void PresentScaled565(const PixelBuffer& screen, const RowScale& scale, RgbShifts shifts, const WindowRows& at) {
  static std::vector<Uint16> widened, lastRow;
  widened.resize((size_t)at.w);
  lastRow.resize((size_t)screen.width + 8);
  for (int y = 0; y < at.h;) {
    // Window row y shows source row y * height / h; the rows up to the first one of the
    // next source row repeat it.
    int sy = (int)((long long)y * screen.height / at.h);
    int next = (int)(((long long)(sy + 1) * at.h + screen.height - 1) / screen.height);
    int repeats = next - y;
    const Uint16* source = reinterpret_cast<const Uint16*>(screen.pixels + (size_t)sy * screen.pitch);
    if (sy == screen.height - 1) {
      memcpy(lastRow.data(), source, (size_t)screen.width * 2);
      source = lastRow.data();
    }
    Uint32* row = at.Row(y) + at.x;
    Uint32* second = repeats > 1 ? at.Row(y + 1) + at.x : NULL;
    if (!Scale565Row(scale, source, shifts, row, second)) {
      ScaleRow16(scale, source, widened.data());
      Convert565Row(widened.data(), row, at.w, shifts);
      if (second) memcpy(second, row, (size_t)at.w * 4);
    }
    for (int k = 2; k < repeats; k++) memcpy(at.Row(y + k) + at.x, row, (size_t)at.w * 4);
    for (int k = 0; k < repeats; k++) {
      ClearRow(at.Row(y + k), 0, at.x);
      ClearRow(at.Row(y + k), at.x + at.w, at.width);
    }
    y += repeats;
  }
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
    static RowScale scale;
    PrepareRowScale(&scale, pw, screen.width);
    if (screen.bits == 16) {
      PresentScaled565(screen, scale, RgbShifts{f.rShift, f.gShift, f.bShift},
                       WindowRows{base, pitch, target->w, px, py, pw, ph});
    } else {
      // Each source row is converted once and widened into every window row it covers.
      static std::vector<Uint32> converted;
      converted.resize((size_t)screen.width + 8);  // the widening reads up to 8 pixels ahead
      int lastSource = -1;
      for (int y = 0; y < ph; y++) {
        Uint32* row = targetRow(py + y);
        int sy = (int)((long long)y * screen.height / ph);
        if (sy != lastSource) ConvertRow(screen, sy, f, paletteMap, converted.data());
        lastSource = sy;
        ClearRow(row, 0, px);
        ScaleRow32(scale, converted.data(), row + px);
        ClearRow(row, px + pw, target->w);
      }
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
