// For the tests that run on both platforms: the sources in tests/LAYER/both/ build against our
// layer (in the layer's test program) and against the real platform's headers and libraries
// (the Windows build, run under Wine). They call only what a game may call, never the seam.
#pragma once

#include <gtest/gtest.h>

#include "platform.h"

// True in a Windows program that runs under Wine (its ntdll names its version).
inline bool UnderWine() {
#ifdef _WIN32
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != NULL;
#else
  return false;
#endif
}

// A measured difference: where Wine answers otherwise than the platform, the test is skipped
// under Wine with the reason, and still runs on our layer (and on the platform itself).
#define DIFFERS_UNDER_WINE(reason)                                      \
  do {                                                                  \
    if (UnderWine()) GTEST_SKIP() << "measured difference under Wine: " << reason; \
  } while (0)

// A visible popup window of the given size at the origin, of a class of its own whose procedure
// is the default one, for the objects that need a window.
inline HWND MakePlainWindow(int width = 800, int height = 600) {
  WNDCLASSA c = {};
  c.lpfnWndProc = DefWindowProcA;
  c.hInstance = (HINSTANCE)GetModuleHandleA(NULL);
  c.lpszClassName = "plain";
  RegisterClassA(&c);  // refused when it is registered already
  HWND window = CreateWindowExA(0, "plain", "plain", WS_POPUP | WS_VISIBLE, 0, 0, width, height, NULL, NULL,
                                (HINSTANCE)GetModuleHandleA(NULL), NULL);
  EXPECT_NE(window, (HWND)NULL);
  return window;
}
