#include "testing/ddraw_seam.h"

#include "ddraw/display.h"
#include "sdl/screen.h"

void TestLoseSurface(IDirectDrawSurface7* surface) {
  if (DdrawSurface* s = FindSurface(surface)) s->lost = true;
}

void TestSetVideoMemory(DWORD bytes) { Ddraw().videoMemoryBudget = bytes; }

DWORD TestVideoMemoryUsed() { return Ddraw().videoMemoryUsed; }

void TestDisplayMode(int* width, int* height, int* bits) {
  const DdrawState& ddraw = Ddraw();
  *width = ddraw.width;
  *height = ddraw.height;
  *bits = ddraw.bits;
}

HWND TestDisplayWindow() { return Ddraw().window; }

IDirectDrawPalette* TestSurfacePalette(IDirectDrawSurface7* surface) {
  DdrawSurface* s = FindSurface(surface);
  return s ? s->palette : NULL;
}

bool TestOpenWindow(HWND window, int width, int height) { return SdlOpenTestWindow(window, width, height); }

bool TestWindowPixel(HWND window, int x, int y, BYTE* red, BYTE* green, BYTE* blue) {
  return SdlReadWindowPixel(window, x, y, red, green, blue);
}

bool TestWindowSize(HWND window, int* width, int* height) { return SdlWindowPixelsSize(window, width, height); }

void TestCloseWindow(HWND window) { SdlCloseTestWindow(window); }
