// Colour fills and copies between surfaces. There is no clipper: a rectangle that is empty,
// inverted or reaches outside its surface refuses the whole operation.
#include <string.h>

#include <vector>

#include "ddraw/ddraw_state.h"
#include "pixels/pixel_rows.h"
#include "win32/layer_clock.h"
#include "shared/no_throw.h"

namespace {

bool InsideSurface(const RECT& r, const PixelBuffer& b) {
  return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= b.width &&
         r.bottom <= b.height;
}

RECT WholeOf(const PixelBuffer& b) { return RECT{0, 0, b.width, b.height}; }

BYTE* PixelAt(const PixelBuffer& b, LONG x, LONG y) {
  return b.pixels + (size_t)y * b.pitch + (size_t)x * (b.bits / 8);
}

// Ordinary stores: the frame is used at once, so it should stay in cache. A run of pixels
// is filled with the widest stores the processor has, chosen when the program starts on x86
// (WebAssembly has one vector width, chosen when it is built).
#if defined(__x86_64__) || defined(__i386__)
#define WIDEST_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define WIDEST_VECTORS
#endif
template <typename T>
void FillLoop(T* p, size_t count, T value) {
  for (size_t i = 0; i < count; i++) p[i] = value;
}
WIDEST_VECTORS void FillRun8(BYTE* p, size_t n, BYTE v) { FillLoop(p, n, v); }
WIDEST_VECTORS void FillRun16(WORD* p, size_t n, WORD v) { FillLoop(p, n, v); }
WIDEST_VECTORS void FillRun32(DWORD* p, size_t n, DWORD v) { FillLoop(p, n, v); }

void FillRun(BYTE* p, size_t n, BYTE v) { FillRun8(p, n, v); }
void FillRun(WORD* p, size_t n, WORD v) { FillRun16(p, n, v); }
void FillRun(DWORD* p, size_t n, DWORD v) { FillRun32(p, n, v); }

template <typename T>
void FillRows(BYTE* row, int pitch, int width, int height, T value) {
  if ((size_t)pitch == width * sizeof(T)) {  // whole rows: one run
    FillRun(reinterpret_cast<T*>(row), (size_t)width * height, value);
    return;
  }
  for (int y = 0; y < height; y++, row += pitch) FillRun(reinterpret_cast<T*>(row), (size_t)width, value);
}

void Fill(const PixelBuffer& b, const RECT& r, DWORD colour) {
  BYTE* row = PixelAt(b, r.left, r.top);
  int width = r.right - r.left, height = r.bottom - r.top;
  switch (b.bits) {
    case 8: FillRows<BYTE>(row, b.pitch, width, height, (BYTE)colour); break;
    case 16: FillRows<WORD>(row, b.pitch, width, height, (WORD)colour); break;
    default: FillRows<DWORD>(row, b.pitch, width, height, colour); break;
  }
}

// A select rather than a branch, so the loop vectorises; each whole copy runs in the widest
// vector code the processor has.
template <typename T>
void KeyedLoop(BYTE* dst, int dstPitch, const BYTE* src, int srcPitch, int width, int height, T key) {
  for (int y = 0; y < height; y++, dst += dstPitch, src += srcPitch) {
    T* d = reinterpret_cast<T*>(dst);
    const T* s = reinterpret_cast<const T*>(src);
    for (int x = 0; x < width; x++) d[x] = (s[x] != key) ? s[x] : d[x];
  }
}
WIDEST_VECTORS void KeyedRows(BYTE* dst, int dstPitch, const BYTE* src, int srcPitch, int width, int height,
                              BYTE key) {
  KeyedLoop(dst, dstPitch, src, srcPitch, width, height, key);
}
void KeyedRows(BYTE* dst, int dstPitch, const BYTE* src, int srcPitch, int width, int height, WORD key) {
  KeyedRows16(dst, dstPitch, src, srcPitch, width, height, key);
}
WIDEST_VECTORS void KeyedRows(BYTE* dst, int dstPitch, const BYTE* src, int srcPitch, int width, int height,
                              DWORD key) {
  KeyedLoop(dst, dstPitch, src, srcPitch, width, height, key);
}

// Rows taken from the top or bottom first so that a copy within one surface is right.
void CopyRows(BYTE* dst, int dstPitch, const BYTE* src, int srcPitch, int rowBytes, int height) {
  if (dstPitch == rowBytes && srcPitch == rowBytes) {  // whole rows: one block
    memmove(dst, src, (size_t)rowBytes * height);
    return;
  }
  if (dst > src) {
    for (int y = height - 1; y >= 0; y--)
      memmove(dst + (size_t)y * dstPitch, src + (size_t)y * srcPitch, (size_t)rowBytes);
  } else {
    for (int y = 0; y < height; y++) memmove(dst + (size_t)y * dstPitch, src + (size_t)y * srcPitch, rowBytes);
  }
}

struct Copy {
  BYTE* dst;
  int dstPitch;
  const BYTE* src;
  int srcPitch;
  int width, height;
  int bits;
};

void CopyPlain(const Copy& c) { CopyRows(c.dst, c.dstPitch, c.src, c.srcPitch, c.width * (c.bits / 8), c.height); }

// Copies a row and marks the tiles whose pixels it changed: each piece of the row within one
// tile column is compared first and copied only where it differs, so that the unchanged
// destination is only read. The first piece may start within its tile; pieces are `bytes`
// long, the last `lastBytes`.
WIDEST_VECTORS void CopyRowMarking(BYTE* __restrict dst, const BYTE* __restrict src, int pieces, int firstBytes,
                                   int bytes, int lastBytes, uint8_t* tiles) {
  for (int i = 0; i < pieces; i++) {
    int n = i == 0 ? firstBytes : i == pieces - 1 ? lastBytes : bytes;
    uint64_t diff = 0;
    int k = 0;
    for (; k + 8 <= n; k += 8) {
      uint64_t a, b;
      memcpy(&a, src + k, 8);
      memcpy(&b, dst + k, 8);
      diff |= a ^ b;
    }
    for (; k < n; k++) diff |= (uint64_t)(src[k] ^ dst[k]);
    if (diff != 0) {
      memcpy(dst, src, (size_t)n);
      tiles[i] = 1;
    }
    dst += n;
    src += n;
  }
}

// A plain copy onto the primary from another surface: only the tiles it changed are noted
// for the next present.
void CopyOntoPrimary(const Copy& c, const RECT& d) {
  DdrawState& ddraw = Ddraw();
  auto& shown = ddraw.present;
  const PixelBuffer& b = ddraw.primary->buffer;
  size_t across = (size_t)TilesAcross(b.width);
  if (shown.whole || shown.drawn.size() != across * TilesDown(b.height)) {
    CopyPlain(c);
    NoteDrawn(d);
    return;
  }
  int bpp = c.bits / 8;
  int firstTile = d.left / TileColumns, lastTile = (d.right - 1) / TileColumns;
  int pieces = lastTile - firstTile + 1;
  int firstEnd = (firstTile + 1) * TileColumns < d.right ? (firstTile + 1) * TileColumns : d.right;
  int firstBytes = (firstEnd - d.left) * bpp;
  int lastBytes = pieces > 1 ? (d.right - lastTile * TileColumns) * bpp : firstBytes;
  for (int y = 0; y < c.height; y++) {
    uint8_t* tiles = &shown.drawn[(size_t)((d.top + y) / TileRows) * across + firstTile];
    CopyRowMarking(c.dst + (size_t)y * c.dstPitch, c.src + (size_t)y * c.srcPitch, pieces, firstBytes,
                   TileColumns * bpp, lastBytes, tiles);
  }
}

void CopyKeyed(const Copy& c, DWORD key) {
  switch (c.bits) {
    case 8: KeyedRows(c.dst, c.dstPitch, c.src, c.srcPitch, c.width, c.height, (BYTE)key); break;
    case 16: KeyedRows(c.dst, c.dstPitch, c.src, c.srcPitch, c.width, c.height, (WORD)key); break;
    default: KeyedRows(c.dst, c.dstPitch, c.src, c.srcPitch, c.width, c.height, key); break;
  }
}

void ScaleRowOf(const RowScale& scale, const BYTE* s, BYTE* padded, int srcWidth, BYTE* o) {
  (void)padded, (void)srcWidth;
  for (int x = 0; x < scale.width; x++) o[x] = s[scale.columns[(size_t)x]];
}
void ScaleRowOf(const RowScale& scale, const WORD* s, WORD* padded, int srcWidth, WORD* o) {
  memcpy(padded, s, (size_t)srcWidth * sizeof(WORD));
  ScaleRow16(scale, padded, o);
}
void ScaleRowOf(const RowScale& scale, const DWORD* s, DWORD* padded, int srcWidth, DWORD* o) {
  memcpy(padded, s, (size_t)srcWidth * sizeof(DWORD));
  ScaleRow32(scale, padded, o);
}

// What a copy allocates, made before it draws anything: for a scaled copy the destination's
// columns and a source row padded for the vector path, for a keyed or scaled copy within one
// surface a copy of the source. False when there is no memory for it: the copy is refused.
bool PrepareScratch(bool scaled, int width, int sourceWidth, int bytesPerPixel, std::vector<BYTE>* temporary,
                    size_t temporaryBytes) {
  return NoThrow(false, [&] {
    DdrawState& ddraw = Ddraw();
    if (scaled) {
      PrepareRowScale(&ddraw.scale, width, sourceWidth);
      ddraw.paddedRow.resize(((size_t)sourceWidth + 16) * bytesPerPixel / sizeof(DWORD) + 1);
    }
    temporary->resize(temporaryBytes);
    return true;
  });
}

// Nearest source pixel for every destination pixel. A destination row that takes the same
// source row as the one above it is a copy of that row. The scratch is prepared.
template <typename T>
void ScaleRows(const PixelBuffer& dst, const RECT& d, const BYTE* src, int srcPitch, int srcWidth,
               int srcHeight, bool keyed, T key) {
  int width = d.right - d.left, height = d.bottom - d.top;
  DdrawState& ddraw = Ddraw();
  const RowScale& scale = ddraw.scale;
  const int* columns = scale.columns.data();
  T* padded = reinterpret_cast<T*>(ddraw.paddedRow.data());
  int lastSource = -1;
  for (int y = 0; y < height; y++) {
    int sy = (int)((long long)y * srcHeight / height);
    const T* s = reinterpret_cast<const T*>(src + (size_t)sy * srcPitch);
    T* o = reinterpret_cast<T*>(PixelAt(dst, d.left, d.top + y));
    if (keyed) {
      for (int x = 0; x < width; x++) {
        T v = s[columns[x]];
        o[x] = (v == key) ? o[x] : v;
      }
      continue;
    }
    if (sy == lastSource) {
      memcpy(o, PixelAt(dst, d.left, d.top + y - 1), (size_t)width * sizeof(T));
      continue;
    }
    lastSource = sy;
    ScaleRowOf(scale, s, padded, srcWidth, o);
  }
}

// Copies rect s of source to rect d of dest, scaled when the sizes differ. A copy within
// one surface goes through a temporary when it is keyed or scaled. False, with nothing
// drawn, when there is no memory for the scratch.
bool Transfer(DdrawSurface* dest, const RECT& d, DdrawSurface* source, const RECT& s, bool keyed) {
  const PixelBuffer& db = dest->buffer;
  const PixelBuffer& sb = source->buffer;
  int sw = s.right - s.left, sh = s.bottom - s.top;
  bool scaled = sw != d.right - d.left || sh != d.bottom - d.top;
  const BYTE* src = PixelAt(sb, s.left, s.top);
  int srcPitch = sb.pitch;
  bool throughTemporary = dest == source && (keyed || scaled);
  int rowBytes = sw * (sb.bits / 8);
  std::vector<BYTE> temporary;
  if ((scaled || throughTemporary) &&
      !PrepareScratch(scaled, d.right - d.left, sw, db.bits / 8, &temporary,
                      throughTemporary ? (size_t)rowBytes * sh : 0))
    return false;
  if (throughTemporary) {
    for (int y = 0; y < sh; y++) memcpy(&temporary[(size_t)y * rowBytes], src + (size_t)y * srcPitch, rowBytes);
    src = temporary.data();
    srcPitch = rowBytes;
  }
  DWORD key = source->sourceKey;
  if (scaled) {
    switch (db.bits) {
      case 8: ScaleRows<BYTE>(db, d, src, srcPitch, sw, sh, keyed, (BYTE)key); break;
      case 16: ScaleRows<WORD>(db, d, src, srcPitch, sw, sh, keyed, (WORD)key); break;
      default: ScaleRows<DWORD>(db, d, src, srcPitch, sw, sh, keyed, key); break;
    }
    if (dest == Ddraw().primary) NoteDrawn(d);
    return true;
  }
  Copy c{PixelAt(db, d.left, d.top), db.pitch, src, srcPitch, sw, sh, db.bits};
  bool ontoPrimary = dest == Ddraw().primary;
  if (keyed)
    CopyKeyed(c, key);
  else if (ontoPrimary && dest != source)
    CopyOntoPrimary(c, d);  // notes what it changed
  else
    CopyPlain(c);
  if (ontoPrimary && (keyed || dest == source)) NoteDrawn(d);
  return true;
}

HRESULT Ready(const DdrawSurface* dest, const DdrawSurface* source) {
  if (dest->lost || (source && source->lost)) return DDERR_SURFACELOST;
  if (SurfaceBusy(dest) || (source && SurfaceBusy(source))) return DDERR_SURFACEBUSY;
  if (source && source->buffer.bits != dest->buffer.bits) return DDERR_INVALIDPIXELFORMAT;
  return DD_OK;
}

}  // namespace

HRESULT IDirectDrawSurface7::Blt(LPRECT destRect, LPDIRECTDRAWSURFACE7 sourceSurface, LPRECT sourceRect,
                                 DWORD flags, LPDDBLTFX fx) {
  CountLayerCall();
  DdrawSurface* self = ObjectOf(this);
  const PixelBuffer& buffer = self->buffer;
  if (flags & DDBLT_COLORFILL) {
    if (fx == NULL || fx->dwSize != sizeof(DDBLTFX)) return DDERR_INVALIDPARAMS;
    HRESULT hr = Ready(self, NULL);
    if (hr != DD_OK) return hr;
    RECT d = destRect ? *destRect : WholeOf(buffer);
    if (!InsideSurface(d, buffer)) return DDERR_INVALIDRECT;
    Fill(buffer, d, fx->dwFillColor);
    if (self == Ddraw().primary) NoteDrawn(d);
  } else {
    if (sourceSurface == NULL) return DDERR_INVALIDPARAMS;
    DdrawSurface* source = FindSurface(sourceSurface);
    if (source == NULL) return DDERR_INVALIDOBJECT;
    HRESULT hr = Ready(self, source);
    if (hr != DD_OK) return hr;
    RECT d = destRect ? *destRect : WholeOf(buffer);
    RECT s = sourceRect ? *sourceRect : WholeOf(source->buffer);
    if (!InsideSurface(d, buffer) || !InsideSurface(s, source->buffer)) return DDERR_INVALIDRECT;
    if (!Transfer(self, d, source, s, (flags & DDBLT_KEYSRC) && source->hasSourceKey)) return DDERR_OUTOFMEMORY;
  }
  if (self == Ddraw().primary) PresentPrimaryDrawn();
  return DD_OK;
}

HRESULT IDirectDrawSurface7::BltFast(DWORD x, DWORD y, LPDIRECTDRAWSURFACE7 sourceSurface, LPRECT sourceRect,
                                     DWORD flags) {
  CountLayerCall();
  if (sourceSurface == NULL) return DDERR_INVALIDPARAMS;
  DdrawSurface* self = ObjectOf(this);
  DdrawSurface* source = FindSurface(sourceSurface);
  if (source == NULL) return DDERR_INVALIDOBJECT;
  HRESULT hr = Ready(self, source);
  if (hr != DD_OK) return hr;
  const PixelBuffer& buffer = self->buffer;
  RECT s = sourceRect ? *sourceRect : WholeOf(source->buffer);
  if (!InsideSurface(s, source->buffer)) return DDERR_INVALIDRECT;
  // Coordinates are unsigned: a negative one arrives huge and is refused with the rest.
  long long right = (long long)x + (s.right - s.left), bottom = (long long)y + (s.bottom - s.top);
  if (right > buffer.width || bottom > buffer.height) return DDERR_INVALIDRECT;
  RECT d{(LONG)x, (LONG)y, (LONG)right, (LONG)bottom};
  if (!Transfer(self, d, source, s, (flags & DDBLTFAST_SRCCOLORKEY) && source->hasSourceKey))
    return DDERR_OUTOFMEMORY;
  if (self == Ddraw().primary) PresentPrimaryDrawn();
  return DD_OK;
}
