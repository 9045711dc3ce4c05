// The pixels a drawing device works on: a plain buffer owned by a surface. The device
// layer draws into it without knowing the surface.
#pragma once

#include "win32/types.h"

struct PALETTEENTRY {
  BYTE peRed;
  BYTE peGreen;
  BYTE peBlue;
  BYTE peFlags;
};
typedef PALETTEENTRY* LPPALETTEENTRY;

struct PixelBuffer {
  BYTE* pixels;  // top row
  int width;
  int height;
  int pitch;  // bytes from one row to the next
  int bits;   // 8 (palette indices), 16 (5-6-5) or 32 (8-8-8 with an unused top byte)
  const PALETTEENTRY* palette;  // 256 entries for 8-bit buffers, or NULL
};

// The buffer's pixel value for red, green and blue: truncating at 16 bits (red >> 3,
// green >> 2, blue >> 3), the nearest palette entry at 8 bits.
DWORD PixelFromRgb(const PixelBuffer& buffer, BYTE red, BYTE green, BYTE blue);
// Red, green and blue of a pixel value, widened back to 8 bits per channel.
void RgbFromPixel(const PixelBuffer& buffer, DWORD pixel, BYTE* red, BYTE* green, BYTE* blue);
// The palette index nearest to a colour (squared distance; the first of equals wins).
BYTE NearestPaletteIndex(const PALETTEENTRY* palette, BYTE red, BYTE green, BYTE blue);

// One pixel of a buffer, as its format stores it (no bounds check: callers clip).
inline DWORD LoadPixel(const PixelBuffer& b, int x, int y) {
  const BYTE* row = b.pixels + (size_t)y * b.pitch;
  switch (b.bits) {
    case 8: return row[x];
    case 16: return reinterpret_cast<const WORD*>(row)[x];
    default: return reinterpret_cast<const DWORD*>(row)[x];
  }
}

inline void StorePixel(const PixelBuffer& b, int x, int y, DWORD value) {
  BYTE* row = b.pixels + (size_t)y * b.pitch;
  switch (b.bits) {
    case 8: row[x] = (BYTE)value; break;
    case 16: reinterpret_cast<WORD*>(row)[x] = (WORD)value; break;
    default: reinterpret_cast<DWORD*>(row)[x] = value; break;
  }
}
