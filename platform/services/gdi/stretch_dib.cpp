// Bitmap transfer into a context's buffer: every bitmap pixel, decoded by the bitmap layout's
// own rules (kernels/dib/bitmap_dib.h), converted to the buffer's format, scaled to the destination
// by the platform's rules (SourceSpan) and clipped to the buffer.
//
// The platform has two ways of drawing, and both show: a transfer of the same size whose
// source starts at the image's origin (xSrc and ySrc 0), as the loading of a whole sheet is,
// leaves the pixels a compressed image does not set as the buffer had them and takes a
// top-down image's rows from its top; every other transfer gives those pixels the colour of
// entry 0 and counts ySrc from the bottom of the image for both row orders.

#include <memory>

#include "gdi/gdi_objects.h"
#include "gdi/gdi_state.h"
#include "dib/bitmap_dib.h"
#include "pixels/palette_search.h"
#include "win32/layer_clock.h"
#include "shared/no_throw.h"

namespace {

// A 32-bit buffer also takes the fourth byte the decoded pixel carries. An 8-bit buffer's
// palette is searched through the service's PaletteSearch, made afresh at the first colour
// that needs it when the palette has changed; without memory for it, every entry is tried.
struct Converter {
  explicit Converter(const PixelBuffer* b) : buffer(b) {}
  const PixelBuffer* buffer;
  DWORD lastRgb = 0xFFFFFFFF;  // one remembered colour saves the palette search on runs
  DWORD lastPixel = 0;
  PaletteSearch* search = NULL;
  bool searchTried = false;
  DWORD operator()(DWORD rgb) { return buffer->bits == 32 ? To32(rgb) : buffer->bits == 16 ? To16(rgb) : To8(rgb); }
  static DWORD To32(DWORD rgb) { return rgb; }  // 8-8-8 and the fourth byte as decoded
  static DWORD To16(DWORD rgb) { return (rgb >> 8 & 0xF800) | (rgb >> 5 & 0x07E0) | (rgb >> 3 & 0x001F); }
  DWORD To8(DWORD rgb) {
    BYTE r = (BYTE)(rgb >> 16), g = (BYTE)(rgb >> 8), b = (BYTE)rgb;
    if (rgb != lastRgb) {
      lastRgb = rgb;
      if (!searchTried) {
        searchTried = true;
        search = SearchOf(buffer->palette);
      }
      lastPixel = search ? search->Nearest(r, g, b) : PixelFromRgb(*buffer, r, g, b);
    }
    return lastPixel;
  }
  static PaletteSearch* SearchOf(const uint8_t* palette) {
    std::unique_ptr<PaletteSearch>& kept = Gdi().paletteSearch;
    if (kept && kept->IsFor(palette)) return kept.get();
    kept.reset();
    return NoThrow((PaletteSearch*)NULL, [&] {
      kept.reset(new PaletteSearch(palette));
      return kept.get();
    });
  }
};

// Decoded pixels converted onto one row of the buffer from (x, y), each only where `set` says
// so (NULL: every one); the depth is chosen once for the row.
template <typename Pixel, typename Convert>
void StoreRowAs(Pixel* out, const DWORD* rgb, const BYTE* set, int n, Convert convert) {
  if (set == NULL) {
    for (int i = 0; i < n; i++) out[i] = (Pixel)convert(rgb[i]);
  } else {
    for (int i = 0; i < n; i++)
      if (set[i]) out[i] = (Pixel)convert(rgb[i]);
  }
}

void StoreRow(const PixelBuffer& b, int x, int y, const DWORD* rgb, const BYTE* set, int n, Converter& convert) {
  uint8_t* at = b.pixels + (size_t)y * b.pitch;
  switch (b.bits) {
    case 8: StoreRowAs(at + x, rgb, set, n, [&](DWORD c) { return convert.To8(c); }); break;
    case 16: StoreRowAs(reinterpret_cast<uint16_t*>(at) + x, rgb, set, n, Converter::To16); break;
    default: StoreRowAs(reinterpret_cast<uint32_t*>(at) + x, rgb, set, n, Converter::To32); break;
  }
}

// One decoded source row at a time, and the AND of the rows one destination row takes.
struct RowCache {
  std::unique_ptr<DWORD[]> rgb;
  std::unique_ptr<BYTE[]> set;
  std::unique_ptr<DWORD[]> combined;
  long long row = -1;
};

long long CeilDiv(__int128 n, long long d) { return (long long)(n >= 0 ? (n + d - 1) / d : n / d); }

// The source pixels one destination pixel takes along one axis, first and last. Enlarging,
// the one under its centre (a centre on a border takes the pixel before it); shrinking, every
// source pixel whose centre falls in it, which the platform's default way of stretching
// combines with AND.
struct Span {
  long long first, last;
};

Span SourceSpan(long long d, long long src, long long dst) {
  if (dst == src) return {d, d};
  if (dst > src) {
    long long s = (long long)(((__int128)(2 * d + 1) * src - 1) / (2 * dst));
    return {s, s};
  }
  auto firstMapped = [&](long long k) {
    long long s = CeilDiv((__int128)2 * src * k + 1 - dst, 2 * dst);
    return s < 0 ? 0 : s;
  };
  return {firstMapped(d), firstMapped(d + 1) - 1};
}

}  // namespace

int StretchDIBits(HDC handle, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
  CountLayerCall();
  DeviceContext* dc = FindContext(handle);
  if (dc == NULL || bits == NULL || info == NULL || usage != DIB_RGB_COLORS || rop != SRCCOPY) return 0;
  if (destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0) return 0;
  dib::Source s;
  if (!s.Open(reinterpret_cast<const uint8_t*>(info), static_cast<const uint8_t*>(bits))) return 0;
  const long long width = s.Width(), height = s.Height();
  RowCache cache;
  bool made = NoThrow(false, [&] {
    cache.rgb.reset(new DWORD[width]);
    cache.set.reset(new BYTE[width]);
    cache.combined.reset(new DWORD[width]);
    return true;
  });
  if (!made) return 0;
  const bool direct = srcWidth == destWidth && srcHeight == destHeight && xSrc == 0 && ySrc == 0;
  // The source rectangle's top row.
  long long top = direct && s.layout().height < 0 ? 0 : height - ySrc - srcHeight;
  const PixelBuffer& b = dc->buffer;
  Converter convert(&b);
  // Only the destination rows and columns on the buffer.
  long long dyFirst = yDest < 0 ? -(long long)yDest : 0, dyEnd = (long long)b.height - yDest;
  long long dxFirst = xDest < 0 ? -(long long)xDest : 0, dxEnd = (long long)b.width - xDest;
  if (dyEnd > destHeight) dyEnd = destHeight;
  if (dxEnd > destWidth) dxEnd = destWidth;
  for (long long dy = dyFirst; dy < dyEnd; dy++) {
    Span rows = SourceSpan(dy, srcHeight, destHeight);
    long long first = top + rows.first, last = top + rows.last;
    if (first < 0) first = 0;  // never read outside the image
    if (last >= height) last = height - 1;
    if (first > last) continue;
    const DWORD* row = cache.rgb.get();
    if (first == last) {
      if (first != cache.row) {
        s.DecodeRow((uint32_t)first, cache.rgb.get(), cache.set.get());
        cache.row = first;
      }
    } else {
      for (long long x = 0; x < width; x++) cache.combined[x] = 0xFFFFFFFF;
      for (long long sy = first; sy <= last; sy++) {
        s.DecodeRow((uint32_t)sy, cache.rgb.get(), cache.set.get());
        for (long long x = 0; x < width; x++) cache.combined[x] &= cache.rgb[x];
      }
      cache.row = -1;
      row = cache.combined.get();
    }
    if (srcWidth == destWidth) {  // one source pixel for each destination pixel
      long long from = dxFirst, to = dxEnd;
      if (xSrc + from < 0) from = -(long long)xSrc;
      if (xSrc + to > width) to = width - xSrc;
      if (from < to)
        StoreRow(b, (int)(xDest + from), (int)(yDest + dy), row + xSrc + from, direct ? cache.set.get() + xSrc + from : NULL,
                 (int)(to - from), convert);
      continue;
    }
    for (long long dx = dxFirst; dx < dxEnd; dx++) {
      Span columns = SourceSpan(dx, srcWidth, destWidth);
      long long from = xSrc + columns.first, to = xSrc + columns.last;
      if (from < 0) from = 0;
      if (to >= width) to = width - 1;
      if (from > to || (direct && !cache.set[from])) continue;
      DWORD rgb = row[from];
      for (long long sx = from + 1; sx <= to; sx++) rgb &= row[sx];
      StorePixel(b, (int)(xDest + dx), (int)(yDest + dy), convert(rgb));
    }
  }
  // The platform answers with the image's height, whatever part of it was drawn.
  return (int)height;
}
