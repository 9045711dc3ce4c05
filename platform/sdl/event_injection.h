// Real SDL events pushed into SDL's queue as if the user had made them, so that the whole
// translation into window messages runs. Used by the test seam only.
#pragma once

#include "win32/types.h"

bool SdlInjectKey(HWND window, int virtualKey, bool down, bool repeat, bool alt);
bool SdlInjectText(HWND window, const char* utf8);
bool SdlInjectMouseMove(HWND window, int x, int y);  // window coordinates
bool SdlInjectButton(HWND window, int button, bool down, int clicks, int x, int y);  // 1 left, 3 right
bool SdlInjectWindowEvent(HWND window, int what);  // 0 minimised, 1 restored, 2 close
bool SdlInjectQuit();
