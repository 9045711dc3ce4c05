/*
 * Reads and changes the ddraw service's own state directly, so a test can set up what the
 * program's interface does not offer. An unknown surface is ignored or gives NULL. The test
 * window, by contrast, is made and closed through the ordinary window calls, and its handle is
 * turned into a host window to read pixels.
 */
#include "testing/ddraw_seam.h"

#include "ddraw/ddraw_state.h"
#include "host/host_testing.h"
#include "win32/host_translation.h"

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

namespace {

// RegisterClassA refuses a class without a procedure, so this one hands every message on.
LRESULT CALLBACK TestWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

HWND TestOpenWindow(int width, int height) {
  static const char* const ClassName = "test window";
  WNDCLASSA c = {};
  c.lpfnWndProc = TestWindowProcedure;
  c.lpszClassName = ClassName;
  RegisterClassA(&c);  // fails harmlessly when the class is there from an earlier test
  // WS_VISIBLE has CreateWindowExA show and activate the window before it returns.
  return CreateWindowExA(0, ClassName, "test", WS_POPUP | WS_VISIBLE, 0, 0, width, height, NULL, NULL, NULL, NULL);
}

bool TestWindowPixel(HWND window, int x, int y, BYTE* red, BYTE* green, BYTE* blue) {
  return HostReadWindowPixel(HostWindowOfHandle(window), x, y, red, green, blue);
}

bool TestWindowSize(HWND window, int* width, int* height) {
  return HostWindowPixelsSize(HostWindowOfHandle(window), width, height);
}

void TestCloseWindow(HWND window) { DestroyWindow(window); }
