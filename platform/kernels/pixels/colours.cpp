// Colour values of a buffer's format.
#include "pixels/pixel_buffer.h"

uint8_t NearestPaletteIndex(const uint8_t* palette, uint8_t red, uint8_t green, uint8_t blue) {
  if (palette == NULL) return 0;
  int best = 0;
  long bestDistance = 1L << 30;
  for (int i = 0; i < 256; i++) {
    // Entries lie 4 bytes apart; the fourth, the flags byte, takes no part in the distance.
    const uint8_t* e = palette + 4 * i;
    long dr = e[0] - red, dg = e[1] - green, db = e[2] - blue;
    long distance = dr * dr + dg * dg + db * db;
    // Strictly smaller, so an earlier entry keeps its place when a later one is equally near.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
      if (distance == 0) break;
    }
  }
  return (uint8_t)best;
}

uint32_t PixelFromRgb(const PixelBuffer& buffer, uint8_t red, uint8_t green, uint8_t blue) {
  switch (buffer.bits) {
    case 8: return NearestPaletteIndex(buffer.palette, red, green, blue);
    // The low bits are lost: 15, 7, 15 gives the same 0x0821 as 8, 4, 8.
    case 16: return (uint32_t)((red >> 3) << 11 | (green >> 2) << 5 | (blue >> 3));
    default: return (uint32_t)red << 16 | (uint32_t)green << 8 | blue;
  }
}

void RgbFromPixel(const PixelBuffer& buffer, uint32_t pixel, uint8_t* red, uint8_t* green, uint8_t* blue) {
  switch (buffer.bits) {
    case 8:
      if (buffer.palette) {
        const uint8_t* e = buffer.palette + 4 * (pixel & 255);
        *red = e[0], *green = e[1], *blue = e[2];
      } else {
        *red = *green = *blue = 0;
      }
      break;
    case 16: {
      // Widening repeats the top bits (green 32 becomes 128 | 2 = 130), and PixelFromRgb cuts
      // exactly those again, so a 16-bit pixel survives the round trip.
      uint32_t r = (pixel >> 11) & 31, g = (pixel >> 5) & 63, b = pixel & 31;
      *red = (uint8_t)(r << 3 | r >> 2);
      *green = (uint8_t)(g << 2 | g >> 4);
      *blue = (uint8_t)(b << 3 | b >> 2);
      break;
    }
    // The top byte is ignored here, and PixelFromRgb leaves it 0.
    default:
      *red = (uint8_t)(pixel >> 16), *green = (uint8_t)(pixel >> 8), *blue = (uint8_t)pixel;
      break;
  }
}
