// Creating, showing and destroying the SDL windows behind our window handles, their icon and
// the mouse cursor.
#pragma once

#include "win32/types.h"

// Creates a hidden borderless window and registers it for the handle; false when SDL can't.
bool SdlCreateWindow(HWND window, const char* title, int x, int y, int width, int height);
void SdlDestroyWindow(HWND window);
// Shows (raised, with the input focus) or hides the window.
void SdlShowWindow(HWND window, bool show);
// A width by height picture, 0xAARRGGBB pixels row by row from the top.
void SdlSetWindowIcon(HWND window, const DWORD* pixels, int width, int height);
void SdlShowCursor(bool show);
