// A pixel buffer with a device context on it, for the tests of the drawing device.
#pragma once

#include <algorithm>
#include <vector>

#include "ddraw/ddraw_objects.h"
#include "gdi/gdi_objects.h"
#include "both/system_font.h"
#include "platform.h"


struct Canvas {
  Canvas(int w, int h, int bits, BYTE fill = 0, const PALETTEENTRY* palette = NULL)
      : pixels((size_t)w * h * bits / 8, fill) {
    buffer = PixelBuffer{pixels.data(), w, h, w * bits / 8, bits, PaletteBytes(palette)};
    dc = CreateBufferContext(buffer);
  }
  ~Canvas() { DeleteBufferContext(dc); }
  DWORD At(int x, int y) const { return LoadPixel(buffer, x, y); }
  void FillWith(DWORD v) {
    for (int y = 0; y < buffer.height; y++)
      for (int x = 0; x < buffer.width; x++) StorePixel(buffer, x, y, v);
  }
  // The bounding box of pixels that are not `background`: left, top, right, bottom (inclusive).
  std::vector<int> Box(DWORD background) const {
    std::vector<int> b = {buffer.width, buffer.height, -1, -1};
    for (int y = 0; y < buffer.height; y++)
      for (int x = 0; x < buffer.width; x++)
        if (At(x, y) != background) {
          b[0] = std::min(b[0], x), b[1] = std::min(b[1], y);
          b[2] = std::max(b[2], x), b[3] = std::max(b[3], y);
        }
    return b;
  }
  std::vector<BYTE> pixels;
  PixelBuffer buffer;
  HDC dc;
};
