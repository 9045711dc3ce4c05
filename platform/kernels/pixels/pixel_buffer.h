// The pixels a drawing device works on: a plain buffer owned by a surface. The kernels draw
// into it without knowing the surface.
#pragma once

#include <stddef.h>
#include <stdint.h>

struct PixelBuffer {
  uint8_t* pixels;  // top row
  int width;
  int height;
  int pitch;  // bytes from one row to the next
  int bits;   // 8 (palette indices), 16 (5-6-5) or 32 (8-8-8 with an unused top byte)
  // 8-bit buffers: 256 entries of 4 bytes, red, green, blue and a flags byte, as the
  // platform's palette entries are laid out; NULL for none.
  const uint8_t* palette;
};

// The buffer's pixel value for red, green and blue: truncating at 16 bits (red >> 3,
// green >> 2, blue >> 3), the nearest palette entry at 8 bits.
uint32_t PixelFromRgb(const PixelBuffer& buffer, uint8_t red, uint8_t green, uint8_t blue);
// Red, green and blue of a pixel value, widened back to 8 bits per channel.
void RgbFromPixel(const PixelBuffer& buffer, uint32_t pixel, uint8_t* red, uint8_t* green, uint8_t* blue);
// The palette index nearest to a colour (squared distance; the first of equals wins).
uint8_t NearestPaletteIndex(const uint8_t* palette, uint8_t red, uint8_t green, uint8_t blue);

// One pixel of a buffer, as its format stores it (no bounds check: callers clip).
inline uint32_t LoadPixel(const PixelBuffer& b, int x, int y) {
  const uint8_t* row = b.pixels + (size_t)y * b.pitch;
  switch (b.bits) {
    case 8: return row[x];
    case 16: return reinterpret_cast<const uint16_t*>(row)[x];
    default: return reinterpret_cast<const uint32_t*>(row)[x];
  }
}

inline void StorePixel(const PixelBuffer& b, int x, int y, uint32_t value) {
  uint8_t* row = b.pixels + (size_t)y * b.pitch;
  switch (b.bits) {
    case 8: row[x] = (uint8_t)value; break;
    case 16: reinterpret_cast<uint16_t*>(row)[x] = (uint16_t)value; break;
    default: reinterpret_cast<uint32_t*>(row)[x] = value; break;
  }
}
