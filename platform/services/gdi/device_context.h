// Device contexts over pixel buffers, for the surfaces that hand them out.
#pragma once

#include "gdi/gdi.h"
#include "pixels/pixel_buffer.h"

struct Font;

struct DeviceContext {
  PixelBuffer buffer;
  COLORREF background;
  COLORREF text;
  int backgroundMode;
  Font* font;  // NULL: the default font
};

// A context that draws into the buffer until it is deleted; NULL when there is no memory for it.
HDC CreateBufferContext(const PixelBuffer& buffer);
void DeleteBufferContext(HDC dc);
// The context behind a handle, or NULL for anything else.
DeviceContext* ContextOf(HDC dc);
