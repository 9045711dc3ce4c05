#include "testing/ddraw_seam.h"

#include "ddraw/display.h"
#include "sdl/screen.h"

void TestLoseSurface(IDirectDrawSurface7* surface) {
  if (surface) surface->lost = true;
}

void TestSetVideoMemory(DWORD bytes) { TheDisplay.videoMemoryBudget = bytes; }

DWORD TestVideoMemoryUsed() { return TheDisplay.videoMemoryUsed; }

void TestDisplayMode(int* width, int* height, int* bits) {
  *width = TheDisplay.width;
  *height = TheDisplay.height;
  *bits = TheDisplay.bits;
}

HWND TestDisplayWindow() { return TheDisplay.window; }

bool TestOpenWindow(HWND window, int width, int height) { return SdlOpenTestWindow(window, width, height); }

bool TestWindowPixel(HWND window, int x, int y, BYTE* red, BYTE* green, BYTE* blue) {
  return SdlReadWindowPixel(window, x, y, red, green, blue);
}

bool TestWindowSize(HWND window, int* width, int* height) { return SdlWindowPixelsSize(window, width, height); }

void TestCloseWindow(HWND window) { SdlCloseTestWindow(window); }
