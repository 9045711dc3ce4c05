// Surfaces: their memory, locks, colour keys, device contexts, palettes and lifetime.
// Surfaces never lose their memory by themselves; the test seam can mark one lost.
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "ddraw/ddraw_state.h"
#include "gdi/gdi_objects.h"
#include "seam_points.h"
#include "win32/layer_clock.h"
#include "shared/no_throw.h"

namespace {

// Keeps surface pixels in zeroed heap memory and lets callers reach them directly through Lock or
// a device context. The tables in the shared state own surfaces and palettes, and the raw pointers
// handed out stay good only until the reference count removes the object. Video memory is just a
// running total checked against a budget. A lock and a device context on the same surface are kept
// apart, and ending either one on the primary, or changing its palette, presents it.
const size_t MaxSurfaceBytes = 256u << 20;

// The result points into the palette object itself, so it holds only while that palette lives.
// NULL means neither the surface nor the primary has one.
const PALETTEENTRY* PaletteOf(const DdrawSurface* surface) {
  if (surface->palette) return surface->palette->entries;
  // Surfaces without their own palette use the display's.
  const DdrawSurface* primary = Ddraw().primary;
  if (primary && primary->palette) return primary->palette->entries;
  return NULL;
}

// Depths other than 8 and 16 get the masks with eight bits per colour. The 16-bit masks split a
// pixel into 5, 6 and 5 bits.
void DescribeFormat(int bits, DDPIXELFORMAT* format) {
  memset(format, 0, sizeof *format);
  format->dwSize = sizeof(DDPIXELFORMAT);
  format->dwRGBBitCount = (DWORD)bits;
  if (bits == 8) {
    format->dwFlags = DDPF_RGB | DDPF_PALETTEINDEXED8;
  } else if (bits == 16) {
    format->dwFlags = DDPF_RGB;
    format->dwRBitMask = 0xF800;
    format->dwGBitMask = 0x07E0;
    format->dwBBitMask = 0x001F;
  } else {
    format->dwFlags = DDPF_RGB;
    format->dwRBitMask = 0xFF0000;
    format->dwGBitMask = 0x00FF00;
    format->dwBBitMask = 0x0000FF;
  }
}

// Both creation and deletion ask this, so a surface's caps must not change in between, or the
// running total would drift. Primaries and back buffers are not charged even when they carry the
// video memory flag.
bool ChargesVideoMemory(DWORD caps) {
  return (caps & DDSCAPS_VIDEOMEMORY) && !(caps & (DDSCAPS_PRIMARYSURFACE | DDSCAPS_BACKBUFFER));
}

}  // namespace

// Rounds each row up to a multiple of 16 bytes: 101 pixels at 16 bits need 202 bytes and get 208.
int SurfacePitch(int width, int bits) { return (width * (bits / 8) + 15) & ~15; }

HRESULT NewSurface(int width, int height, DWORD caps, DdrawSurface** surface) {
  *surface = NULL;
  if (width <= 0 || height <= 0 || width > 32768 || height > 32768) return DDERR_INVALIDPARAMS;
  DdrawState& ddraw = Ddraw();
  int bits = ddraw.bits;
  int pitch = SurfacePitch(width, bits);
  size_t bytes = (size_t)pitch * (size_t)height;
  if (bytes > MaxSurfaceBytes) return DDERR_OUTOFMEMORY;
  bool chargesVideo = ChargesVideoMemory(caps);
  // The inner minimum keeps the unsigned subtraction from wrapping: with a budget of 100 and 120
  // used, 0 is left rather than a huge number.
  if (chargesVideo && bytes > ddraw.videoMemoryBudget - std::min(ddraw.videoMemoryBudget, ddraw.videoMemoryUsed))
    return DDERR_OUTOFVIDEOMEMORY;
  HRESULT outOfMemory = chargesVideo ? DDERR_OUTOFVIDEOMEMORY : DDERR_OUTOFMEMORY;
  return NoThrow<HRESULT>(outOfMemory, [&] {
    auto s = std::make_unique<DdrawSurface>();
    s->pixels.reset(static_cast<BYTE*>(calloc(bytes, 1)));
    if (s->pixels == nullptr) return outOfMemory;
    s->buffer = PixelBuffer{s->pixels.get(), width, height, pitch, bits, NULL};
    s->caps = caps;
    // The plain pointer is taken first because the move into the table empties s.
    DdrawSurface* made = s.get();
    ddraw.surfaces.Add(std::move(s));
    // Charged only once the table holds the surface, so a failed creation leaves the total
    // unchanged.
    if (chargesVideo) ddraw.videoMemoryUsed += (DWORD)bytes;
    *surface = made;
    return DD_OK;
  });
}

// Deletes whatever the reference count says; Release calls it at zero. The back buffer goes first,
// through the same path, and the removal from the table comes last because the steps before it
// still read s.
void DeleteSurface(DdrawSurface* s) {
  DdrawState& ddraw = Ddraw();
  if (s->backBuffer) DeleteSurface(s->backBuffer);
  if (s->dc) DeleteBufferContext(s->dc);
  if (s->palette) s->palette->Release();
  // Recomputes the byte count that NewSurface charged, from the same pitch and height, and stops
  // at zero instead of wrapping.
  if (ChargesVideoMemory(s->caps))
    ddraw.videoMemoryUsed -= std::min(ddraw.videoMemoryUsed, (DWORD)((size_t)s->buffer.pitch * s->buffer.height));
  // PaletteOf and the checks before presenting compare with or follow this pointer, so it must not
  // outlive the surface.
  if (ddraw.primary == s) ddraw.primary = NULL, ddraw.present.whole = true;
  ddraw.surfaces.Remove(s);
}

DdrawPalette* NewPalette(const PALETTEENTRY* entries) {
  return NoThrow<DdrawPalette*>(NULL, [&] {
    auto p = std::make_unique<DdrawPalette>();
    // Copies a full table, so the caller must pass as many entries as the palette holds.
    memcpy(p->entries, entries, sizeof p->entries);
    DdrawPalette* made = p.get();
    Ddraw().palettes.Add(std::move(p));
    return made;
  });
}


HRESULT IDirectDrawPalette::GetEntries(DWORD flags, DWORD base, DWORD count, LPPALETTEENTRY out) {
  (void)flags;
  // Testing base first keeps 256 - base from wrapping. Base 250 allows a count of 6 but not 7, and
  // base 256 allows only 0, which copies nothing.
  if (out == NULL || base > 256 || count > 256 - base) return DDERR_INVALIDPARAMS;
  memcpy(out, ObjectOf(this)->entries + base, count * sizeof(PALETTEENTRY));
  return DD_OK;
}

HRESULT IDirectDrawPalette::SetEntries(DWORD flags, DWORD start, DWORD count, LPPALETTEENTRY in) {
  (void)flags;
  if (in == NULL || start > 256 || count > 256 - start) return DDERR_INVALIDPARAMS;
  // Writes into the shared object, so each surface using this palette gets the new colours at its
  // next lookup. Nothing is presented here.
  memcpy(ObjectOf(this)->entries + start, in, count * sizeof(PALETTEENTRY));
  return DD_OK;
}

ULONG IDirectDrawPalette::AddRef() { return ++ObjectOf(this)->references; }

ULONG IDirectDrawPalette::Release() {
  // The count is kept in a local because the removal below ends the object's life. Surfaces hold
  // references too, taken in SetPalette.
  ULONG left = --ObjectOf(this)->references;
  if (left == 0) Ddraw().palettes.Remove(this);
  return left;
}

HRESULT IDirectDrawSurface7::GetAttachedSurface(LPDDSCAPS2 wanted, LPDIRECTDRAWSURFACE7* surface) {
  LONG hr;
  if (SeamCallFails("IDirectDrawSurface7::GetAttachedSurface", &hr)) return hr;
  if (wanted == NULL || surface == NULL) return DDERR_INVALIDPARAMS;
  *surface = NULL;
  // The back buffer belongs to its primary and goes with it: it takes no reference here.
  DdrawSurface* self = ObjectOf(this);
  if ((wanted->dwCaps & DDSCAPS_BACKBUFFER) && self->backBuffer) {
    *surface = self->backBuffer;
    return DD_OK;
  }
  return DDERR_NOTFOUND;
}

HRESULT IDirectDrawSurface7::GetSurfaceDesc(LPDDSURFACEDESC2 desc) {
  // The caller must fill in dwSize beforehand; the record is cleared and rebuilt after this check.
  if (desc == NULL || desc->dwSize != sizeof(DDSURFACEDESC2)) return DDERR_INVALIDPARAMS;
  const DdrawSurface* self = ObjectOf(this);
  const PixelBuffer& buffer = self->buffer;
  memset(desc, 0, sizeof *desc);
  desc->dwSize = sizeof(DDSURFACEDESC2);
  desc->dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PITCH | DDSD_PIXELFORMAT;
  desc->dwWidth = (DWORD)buffer.width;
  desc->dwHeight = (DWORD)buffer.height;
  desc->lPitch = buffer.pitch;
  desc->ddsCaps.dwCaps = self->caps;
  if (self->backBuffer) {
    desc->dwFlags |= DDSD_BACKBUFFERCOUNT;
    desc->dwBackBufferCount = 1;
  }
  if (self->hasSourceKey) {
    desc->dwFlags |= DDSD_CKSRCBLT;
    // Only one key colour is stored, so the range reported has equal ends.
    desc->ddckCKSrcBlt.dwColorSpaceLowValue = desc->ddckCKSrcBlt.dwColorSpaceHighValue = self->sourceKey;
  }
  DescribeFormat(buffer.bits, &desc->ddpfPixelFormat);
  return DD_OK;
}

HRESULT IDirectDrawSurface7::Lock(LPRECT rect, LPDDSURFACEDESC2 desc, DWORD flags, HANDLE event) {
  CountLayerCall();
  LONG hr;
  if (SeamCallFails("IDirectDrawSurface7::Lock", &hr)) return hr;
  (void)flags;
  (void)event;
  if (desc == NULL || desc->dwSize != sizeof(DDSURFACEDESC2)) return DDERR_INVALIDPARAMS;
  DdrawSurface* self = ObjectOf(this);
  if (self->lost) return DDERR_SURFACELOST;
  if (SurfaceBusy(self)) return DDERR_SURFACEBUSY;
  const PixelBuffer& buffer = self->buffer;
  BYTE* start = buffer.pixels;
  if (rect != NULL) {
    // Right and bottom are exclusive, so a rectangle may end exactly at the surface's edge. Empty
    // or reversed ones are refused.
    if (rect->left < 0 || rect->top < 0 || rect->right > buffer.width || rect->bottom > buffer.height ||
        rect->left >= rect->right || rect->top >= rect->bottom)
      return DDERR_INVALIDRECT;
    // With a pitch of 208 at 16 bits, left 10 and top 2 give 2 * 208 + 10 * 2 = 436 bytes from the
    // start.
    start += (size_t)rect->top * buffer.pitch + (size_t)rect->left * (buffer.bits / 8);
  }
  // Clears the record first, so the pointer and its flag must be added afterwards. The size and
  // pitch reported are those of the whole surface, even when a rectangle was locked.
  GetSurfaceDesc(desc);
  desc->dwFlags |= DDSD_LPSURFACE;
  desc->lpSurface = start;
  self->locked = true;
  return DD_OK;
}

HRESULT IDirectDrawSurface7::Unlock(LPRECT rect) {
  (void)rect;
  DdrawSurface* self = ObjectOf(this);
  if (!self->locked) return DDERR_NOTLOCKED;
  self->locked = false;
  // Pixels written through the lock reach the display here.
  if (self == Ddraw().primary) PresentPrimary();
  return DD_OK;
}

HRESULT IDirectDrawSurface7::IsLost() {
  CountLayerCall();
  return ObjectOf(this)->lost ? DDERR_SURFACELOST : DD_OK;
}

HRESULT IDirectDrawSurface7::Restore() {
  LONG hr;
  if (SeamCallFails("IDirectDrawSurface7::Restore", &hr)) return hr;
  ObjectOf(this)->lost = false;  // the memory comes back with what it held: "undefined" to the caller
  return DD_OK;
}

HRESULT IDirectDrawSurface7::SetColorKey(DWORD flags, LPDDCOLORKEY key) {
  LONG hr;
  if (SeamCallFails("IDirectDrawSurface7::SetColorKey", &hr)) return hr;
  DdrawSurface* self = ObjectOf(this);
  if (!(flags & DDCKEY_SRCBLT)) return DDERR_UNSUPPORTED;
  if (self->lost) return DDERR_SURFACELOST;
  if (key == NULL) {
    self->hasSourceKey = false;
    return DD_OK;
  }
  int bits = self->buffer.bits;
  // Cuts the key to the surface's depth: at 16 bits the mask is 0xFFFF, so 0x12345 becomes 0x2345.
  // 32 bits is handled apart because shifting a 32-bit value by 32 is undefined.
  DWORD mask = bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
  self->hasSourceKey = true;
  self->sourceKey = key->dwColorSpaceLowValue & mask;
  return DD_OK;
}

HRESULT IDirectDrawSurface7::GetColorKey(DWORD flags, LPDDCOLORKEY key) {
  if (key == NULL || !(flags & DDCKEY_SRCBLT)) return DDERR_INVALIDPARAMS;
  const DdrawSurface* self = ObjectOf(this);
  if (!self->hasSourceKey) return DDERR_NOCOLORKEY;
  key->dwColorSpaceLowValue = key->dwColorSpaceHighValue = self->sourceKey;
  return DD_OK;
}

HRESULT IDirectDrawSurface7::GetDC(HDC* out) {
  CountLayerCall();
  LONG hr;
  if (SeamCallFails("IDirectDrawSurface7::GetDC", &hr)) return hr;
  if (out == NULL) return DDERR_INVALIDPARAMS;
  *out = NULL;
  DdrawSurface* self = ObjectOf(this);
  if (self->lost) return DDERR_SURFACELOST;
  if (self->dc != NULL) return DDERR_DCALREADYCREATED;
  if (self->locked) return DDERR_SURFACEBUSY;
  // The copy shares the pixel pointer, so drawing lands in the surface itself, while the palette
  // set below stays out of the surface's own buffer record.
  PixelBuffer view = self->buffer;
  view.palette = PaletteBytes(PaletteOf(self));
  self->dc = CreateBufferContext(view);
  if (self->dc == NULL) return DDERR_OUTOFMEMORY;
  *out = self->dc;
  return DD_OK;
}

HRESULT IDirectDrawSurface7::ReleaseDC(HDC given) {
  DdrawSurface* self = ObjectOf(this);
  // NULL needs its own test, since it would otherwise match a surface that has no context out.
  if (given == NULL || given != self->dc) return DDERR_INVALIDPARAMS;
  DeleteBufferContext(self->dc);
  self->dc = NULL;
  if (self == Ddraw().primary) PresentPrimary();
  return DD_OK;
}

HRESULT IDirectDrawSurface7::SetPalette(LPDIRECTDRAWPALETTE given) {
  LONG hr;
  if (SeamCallFails("IDirectDrawSurface7::SetPalette", &hr)) return hr;
  DdrawSurface* self = ObjectOf(this);
  DdrawPalette* palette = NULL;
  if (given != NULL) {
    palette = FindPalette(given);
    if (palette == NULL) return DDERR_INVALIDOBJECT;
    if (self->buffer.bits != 8) return DDERR_INVALIDPIXELFORMAT;
  }
  // The new reference is taken before the old one is dropped. If the same palette is set again and
  // the surface holds its only reference, the count goes 1, 2, 1; the other order would delete it
  // midway.
  if (palette) palette->references++;
  if (self->palette) self->palette->Release();
  self->palette = palette;
  // The stored indices stay the same but now stand for other colours, so the primary is shown
  // again.
  if (self == Ddraw().primary) PresentPrimary();
  return DD_OK;
}

ULONG IDirectDrawSurface7::AddRef() { return ++ObjectOf(this)->references; }

// A back buffer's count stops at 1, so releasing it too often cannot delete it; DeleteSurface on
// its primary does that. Other surfaces are deleted when their count reaches zero.
ULONG IDirectDrawSurface7::Release() {
  DdrawSurface* self = ObjectOf(this);
  // The back buffer lives as long as its primary.
  if (self->isBackBuffer) return self->references > 1 ? --self->references : self->references;
  ULONG left = --self->references;
  if (left == 0) DeleteSurface(self);
  return left;
}

const PALETTEENTRY* SurfacePalette(const DdrawSurface* surface) { return PaletteOf(surface); }
