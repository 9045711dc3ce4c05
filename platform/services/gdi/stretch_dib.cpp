// Bitmap transfer into a context's buffer: every bitmap pixel converted to the buffer's
// format (8-bit ones through the bitmap's own colour table), scaled to the destination by
// the nearest pixel and clipped to the buffer.


#include "gdi/device_context.h"

namespace {

struct SourceImage {
  const BYTE* bits;
  int width;
  int height;  // rows
  bool bottomUp;
  int depth;
  size_t rowBytes;
  const RGBQUAD* table;
  int tableSize;
};

const BYTE* SourceRow(const SourceImage& s, int y) {  // y counted from the top of the image
  int stored = s.bottomUp ? s.height - 1 - y : y;
  return s.bits + (size_t)stored * s.rowBytes;
}

// The buffer's pixel value for every colour of an 8-bit bitmap, worked out once.
void MapTable(const SourceImage& s, const PixelBuffer& b, DWORD* map) {
  for (int i = 0; i < 256; i++) {
    if (i < s.tableSize)
      map[i] = PixelFromRgb(b, s.table[i].rgbRed, s.table[i].rgbGreen, s.table[i].rgbBlue);
    else
      map[i] = PixelFromRgb(b, 0, 0, 0);
  }
}

struct Converter {
  const PixelBuffer* buffer;
  DWORD lastRgb = 0xFFFFFFFF;  // one remembered colour saves the palette search on runs
  DWORD lastPixel = 0;
  DWORD operator()(BYTE r, BYTE g, BYTE b) {
    if (buffer->bits != 8) return PixelFromRgb(*buffer, r, g, b);
    DWORD rgb = (DWORD)r << 16 | (DWORD)g << 8 | b;
    if (rgb != lastRgb) {
      lastRgb = rgb;
      lastPixel = PixelFromRgb(*buffer, r, g, b);
    }
    return lastPixel;
  }
};

DWORD SourcePixel(const SourceImage& s, const BYTE* row, int x, const DWORD* map, Converter& convert) {
  switch (s.depth) {
    case 8: return map[row[x]];
    case 16: {
      WORD p = (WORD)(row[2 * x] | row[2 * x + 1] << 8);
      BYTE r = (BYTE)((p >> 10) & 31), g = (BYTE)((p >> 5) & 31), b = (BYTE)(p & 31);
      return convert((BYTE)(r << 3 | r >> 2), (BYTE)(g << 3 | g >> 2), (BYTE)(b << 3 | b >> 2));
    }
    case 24: return convert(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    default: return convert(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
  }
}

}  // namespace

int StretchDIBits(HDC handle, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
  DeviceContext* dc = ContextOf(handle);
  if (dc == NULL || bits == NULL || info == NULL || usage != DIB_RGB_COLORS || rop != SRCCOPY) return 0;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biCompression != BI_RGB || h.biWidth <= 0 || h.biHeight == 0)
    return 0;
  int depth = h.biBitCount;
  if (depth != 8 && depth != 16 && depth != 24 && depth != 32) return 0;
  if (destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0) return 0;
  SourceImage s;
  s.bits = static_cast<const BYTE*>(bits);
  s.width = h.biWidth;
  s.bottomUp = h.biHeight > 0;
  s.height = s.bottomUp ? h.biHeight : -(long long)h.biHeight > 0x7FFFFFFF ? 0x7FFFFFFF : -h.biHeight;
  s.depth = depth;
  s.rowBytes = ((size_t)s.width * depth / 8 + 3) & ~(size_t)3;
  s.table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(info) + h.biSize);
  s.tableSize = depth == 8 ? (h.biClrUsed == 0 || h.biClrUsed > 256 ? 256 : (int)h.biClrUsed) : 0;
  // The source rectangle's corner: from the top of a top-down image, from the bottom of a
  // bottom-up one, as the platform counts it.
  long long top = s.bottomUp ? (long long)s.height - ySrc - srcHeight : ySrc;
  const PixelBuffer& b = dc->buffer;
  DWORD map[256];
  if (depth == 8) MapTable(s, b, map);
  Converter convert{&b};
  for (int dy = 0; dy < destHeight; dy++) {
    long long y = (long long)yDest + dy;
    if (y < 0 || y >= b.height) continue;
    long long sy = top + (long long)dy * srcHeight / destHeight;
    if (sy < 0 || sy >= s.height) continue;  // never read outside the image
    const BYTE* row = SourceRow(s, (int)sy);
    for (int dx = 0; dx < destWidth; dx++) {
      long long x = (long long)xDest + dx;
      if (x < 0 || x >= b.width) continue;
      long long sx = (long long)xSrc + (long long)dx * srcWidth / destWidth;
      if (sx < 0 || sx >= s.width) continue;
      StorePixel(b, (int)x, (int)y, SourcePixel(s, row, (int)sx, map, convert));
    }
  }
  return srcHeight;
}
