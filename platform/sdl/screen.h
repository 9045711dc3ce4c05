// The display mode and presentation of the screen in the program's SDL window.
#pragma once

#include "gdi/pixel_buffer.h"
#include "win32/types.h"

// The window covers the desktop without a border (the desktop's own mode stays) and shows a
// screen of this size, scaled as large as fits with black bars. No SDL window: nothing.
void SdlShowScreen(HWND window, int width, int height);

// Converts the screen's pixels (5-6-5, palette indices or 8-8-8) into the window, scaled
// and letterboxed, and shows them at once. No SDL window: nothing.
void SdlPresentScreen(HWND window, const PixelBuffer& screen);

// For tests: an SDL window of the given size for a handle, its pixels, and its end.
bool SdlOpenTestWindow(HWND window, int width, int height);
bool SdlReadWindowPixel(HWND window, int x, int y, BYTE* red, BYTE* green, BYTE* blue);
bool SdlWindowPixelsSize(HWND window, int* width, int* height);
void SdlCloseTestWindow(HWND window);
