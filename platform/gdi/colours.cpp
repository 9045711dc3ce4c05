// Colour values of a buffer's format.
#include "gdi/pixel_buffer.h"

BYTE NearestPaletteIndex(const PALETTEENTRY* palette, BYTE red, BYTE green, BYTE blue) {
  if (palette == NULL) return 0;
  int best = 0;
  // Above the largest possible distance, 3 * 255 * 255 = 195075, so entry 0 is always taken first.
  long bestDistance = 1L << 30;
  for (int i = 0; i < 256; i++) {
    long dr = palette[i].peRed - red, dg = palette[i].peGreen - green, db = palette[i].peBlue - blue;
    long distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
      // Nothing can beat an exact match, so the rest of the palette is skipped.
      if (distance == 0) break;
    }
  }
  return (BYTE)best;
}

DWORD PixelFromRgb(const PixelBuffer& buffer, BYTE red, BYTE green, BYTE blue) {
  switch (buffer.bits) {
    case 8: return NearestPaletteIndex(buffer.palette, red, green, blue);
    // 255, 128, 0 gives 31 << 11 | 32 << 5 | 0 = 0xFC00.
    case 16: return (DWORD)((red >> 3) << 11 | (green >> 2) << 5 | (blue >> 3));
    default: return (DWORD)red << 16 | (DWORD)green << 8 | blue;
  }
}

void RgbFromPixel(const PixelBuffer& buffer, DWORD pixel, BYTE* red, BYTE* green, BYTE* blue) {
  switch (buffer.bits) {
    case 8:
      if (buffer.palette) {
        // The mask keeps any pixel value within the 256 entries.
        const PALETTEENTRY& e = buffer.palette[pixel & 255];
        *red = e.peRed, *green = e.peGreen, *blue = e.peBlue;
      } else {
        *red = *green = *blue = 0;
      }
      break;
    case 16: {
      // Each channel's top bits are repeated below it, so full scale stays full: 31 becomes 248 |
      // 7 = 255, where a bare shift would stop at 248.
      DWORD r = (pixel >> 11) & 31, g = (pixel >> 5) & 63, b = pixel & 31;
      *red = (BYTE)(r << 3 | r >> 2);
      *green = (BYTE)(g << 2 | g >> 4);
      *blue = (BYTE)(b << 3 | b >> 2);
      break;
    }
    default:
      *red = (BYTE)(pixel >> 16), *green = (BYTE)(pixel >> 8), *blue = (BYTE)pixel;
      break;
  }
}
