// Bitmap transfer into a context's buffer: every bitmap pixel, decoded by the bitmap layout's
// own rules (video/bitmap_dib.h), converted to the buffer's format, scaled to the destination
// by the nearest pixel and clipped to the buffer.
//
// The platform has two ways of drawing, and both show: a transfer of the same size whose
// source starts at the image's origin (xSrc and ySrc 0), as the loading of a whole sheet is,
// leaves the pixels a compressed image does not set as the buffer had them and takes a
// top-down image's rows from its top; every other transfer gives those pixels the colour of
// entry 0 and counts ySrc from the bottom of the image for both row orders.

#include <new>

#include "gdi/device_context.h"
#include "video/bitmap_dib.h"

namespace {

// A 32-bit buffer also takes the fourth byte the decoded pixel carries.
struct Converter {
  const PixelBuffer* buffer;
  DWORD lastRgb = 0xFFFFFFFF;  // one remembered colour saves the palette search on runs
  DWORD lastPixel = 0;
  DWORD operator()(DWORD rgb) {
    BYTE r = (BYTE)(rgb >> 16), g = (BYTE)(rgb >> 8), b = (BYTE)rgb;
    if (buffer->bits == 32) return PixelFromRgb(*buffer, r, g, b) | (rgb & 0xFF000000);
    if (buffer->bits != 8) return PixelFromRgb(*buffer, r, g, b);
    if (rgb != lastRgb) {
      lastRgb = rgb;
      lastPixel = PixelFromRgb(*buffer, r, g, b);
    }
    return lastPixel;
  }
};

// One decoded source row at a time.
struct RowCache {
  DWORD* rgb;
  BYTE* set;
  long long row = -1;
};

}  // namespace

int StretchDIBits(HDC handle, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
  DeviceContext* dc = ContextOf(handle);
  if (dc == NULL || bits == NULL || info == NULL || usage != DIB_RGB_COLORS || rop != SRCCOPY) return 0;
  if (destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0) return 0;
  dib::Source s;
  if (!s.Open(reinterpret_cast<const uint8_t*>(info), static_cast<const uint8_t*>(bits))) return 0;
  const long long width = s.Width(), height = s.Height();
  RowCache cache;
  cache.rgb = new (std::nothrow) DWORD[width];
  cache.set = new (std::nothrow) BYTE[width];
  if (cache.rgb == NULL || cache.set == NULL) {
    delete[] cache.rgb;
    delete[] cache.set;
    return 0;
  }
  const bool direct = srcWidth == destWidth && srcHeight == destHeight && xSrc == 0 && ySrc == 0;
  // The source rectangle's top row.
  long long top = direct && s.layout().height < 0 ? 0 : height - ySrc - srcHeight;
  const PixelBuffer& b = dc->buffer;
  Converter convert{&b};
  for (int dy = 0; dy < destHeight; dy++) {
    long long y = (long long)yDest + dy;
    if (y < 0 || y >= b.height) continue;
    long long sy = top + (long long)dy * srcHeight / destHeight;
    if (sy < 0 || sy >= height) continue;  // never read outside the image
    if (sy != cache.row) {
      s.DecodeRow((uint32_t)sy, cache.rgb, cache.set);
      cache.row = sy;
    }
    for (int dx = 0; dx < destWidth; dx++) {
      long long x = (long long)xDest + dx;
      if (x < 0 || x >= b.width) continue;
      long long sx = (long long)xSrc + (long long)dx * srcWidth / destWidth;
      if (sx < 0 || sx >= width || (direct && !cache.set[sx])) continue;
      StorePixel(b, (int)x, (int)y, convert(cache.rgb[sx]));
    }
  }
  delete[] cache.rgb;
  delete[] cache.set;
  // The platform answers with the image's height, whatever part of it was drawn.
  return (int)height;
}
