// Colour values of the display's format, made by the drawing device on the probe surface,
// and pixel reads from the screen surface.
#include "video/video.h"

namespace {

PixelColor PixelAt(const BYTE* p) {
  switch (ScreenBits) {
    case 8: return *p;
    case 16: return *reinterpret_cast<const WORD*>(p);
    case 32: return *reinterpret_cast<const DWORD*>(p);
    default: return 0;
  }
}

}  // namespace

PixelColor MakeColor(int red, int green, int blue) {
  if (pProbe == NULL) return 0;
  HDC dc;
  if (pProbe->GetDC(&dc) != 0) return 0;
  SetBkColor(dc, RGB(red & 0xFF, green & 0xFF, blue & 0xFF));
  TextOutA(dc, 0, 0, " ", 1);
  pProbe->ReleaseDC(dc);
  const BYTE* pixels = static_cast<const BYTE*>(LockSurface(pProbe));
  if (pixels == NULL) return 0;
  PixelColor value = PixelAt(pixels);
  UnlockSurface(pProbe);
  return value;
}

// A point off the screen, or off the surface, reads nothing and gives 0.
PixelColor ReadPixel(int x, int y) {
  if (pScreen == NULL || (ScreenBits != 8 && ScreenBits != 16 && ScreenBits != 32)) return 0;
  int pitch, height;
  if (!GetSurfacePitch(pScreen, pitch, height)) return 0;
  int bytesPerPixel = ScreenBits / 8;
  if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight || y >= height || x >= pitch / bytesPerPixel)
    return 0;
  const BYTE* pixels = static_cast<const BYTE*>(LockSurface(pScreen));
  if (pixels == NULL) return 0;
  PixelColor value = PixelAt(pixels + (size_t)y * pitch + (size_t)x * bytesPerPixel);
  UnlockSurface(pScreen);
  return value;
}
