// Surfaces: their memory, locks, colour keys, device contexts, palettes and lifetime.
// Surfaces never lose their memory by themselves; the test seam can mark one lost.
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "ddraw/display.h"
#include "gdi/palette_bytes.h"
#include "gdi/device_context.h"
#include "hooks/hooks.h"

namespace {

// Everything alive, so that what the program never releases is reclaimed at its end.
struct LiveObjects {
  std::vector<IDirectDrawSurface7*> surfaces;
  std::vector<IDirectDrawPalette*> palettes;
  ~LiveObjects() {
    // A back buffer goes with its primary, so primaries and plain surfaces go first.
    for (bool backBuffers : {false, true})
      for (size_t i = surfaces.size(); i-- > 0;)
        if (i < surfaces.size() && surfaces[i]->isBackBuffer == backBuffers) DeleteSurface(surfaces[i]);
    for (IDirectDrawPalette* p : palettes) delete p;
    palettes.clear();
  }
};
LiveObjects Live;

template <typename T>
void Forget(std::vector<T*>& list, T* object) {
  auto at = std::find(list.begin(), list.end(), object);
  if (at != list.end()) list.erase(at);
}

const size_t MaxSurfaceBytes = 256u << 20;

const PALETTEENTRY* PaletteOf(const IDirectDrawSurface7* surface) {
  if (surface->palette) return surface->palette->entries;
  // Surfaces without their own palette use the display's.
  IDirectDrawSurface7* primary = TheDisplay.primary;
  if (primary && primary->palette) return primary->palette->entries;
  return NULL;
}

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

}  // namespace

int SurfacePitch(int width, int bits) { return (width * (bits / 8) + 15) & ~15; }

HRESULT NewSurface(int width, int height, DWORD caps, IDirectDrawSurface7** surface) {
  *surface = NULL;
  if (width <= 0 || height <= 0 || width > 32768 || height > 32768) return DDERR_INVALIDPARAMS;
  int bits = TheDisplay.bits;
  int pitch = SurfacePitch(width, bits);
  size_t bytes = (size_t)pitch * (size_t)height;
  if (bytes > MaxSurfaceBytes) return DDERR_OUTOFMEMORY;
  bool chargesVideo = (caps & DDSCAPS_VIDEOMEMORY) && !(caps & (DDSCAPS_PRIMARYSURFACE | DDSCAPS_BACKBUFFER));
  if (chargesVideo && bytes > TheDisplay.videoMemoryBudget - std::min(TheDisplay.videoMemoryBudget,
                                                                      TheDisplay.videoMemoryUsed))
    return DDERR_OUTOFVIDEOMEMORY;
  BYTE* pixels = static_cast<BYTE*>(calloc(bytes, 1));
  if (pixels == NULL) return chargesVideo ? DDERR_OUTOFVIDEOMEMORY : DDERR_OUTOFMEMORY;
  IDirectDrawSurface7* s = new IDirectDrawSurface7();
  s->refs = 1;
  s->buffer = PixelBuffer{pixels, width, height, pitch, bits, NULL};
  s->caps = caps;
  if (chargesVideo) TheDisplay.videoMemoryUsed += (DWORD)bytes;
  Live.surfaces.push_back(s);
  *surface = s;
  return DD_OK;
}

void DeleteSurface(IDirectDrawSurface7* s) {
  if (s->backBuffer) DeleteSurface(s->backBuffer);
  if (s->dc) DeleteBufferContext(s->dc);
  if (s->palette) s->palette->Release();
  if ((s->caps & DDSCAPS_VIDEOMEMORY) && !(s->caps & (DDSCAPS_PRIMARYSURFACE | DDSCAPS_BACKBUFFER)))
    TheDisplay.videoMemoryUsed -= std::min(TheDisplay.videoMemoryUsed,
                                           (DWORD)((size_t)s->buffer.pitch * s->buffer.height));
  if (TheDisplay.primary == s) TheDisplay.primary = NULL;
  free(s->buffer.pixels);
  Forget(Live.surfaces, s);
  delete s;
}

IDirectDrawPalette* NewPalette(const PALETTEENTRY* entries) {
  IDirectDrawPalette* p = new IDirectDrawPalette();
  p->refs = 1;
  memcpy(p->entries, entries, sizeof p->entries);
  Live.palettes.push_back(p);
  return p;
}

HRESULT IDirectDrawPalette::GetEntries(DWORD flags, DWORD base, DWORD count, LPPALETTEENTRY out) {
  (void)flags;
  if (out == NULL || base > 256 || count > 256 - base) return DDERR_INVALIDPARAMS;
  memcpy(out, entries + base, count * sizeof(PALETTEENTRY));
  return DD_OK;
}

HRESULT IDirectDrawPalette::SetEntries(DWORD flags, DWORD start, DWORD count, LPPALETTEENTRY in) {
  (void)flags;
  if (in == NULL || start > 256 || count > 256 - start) return DDERR_INVALIDPARAMS;
  memcpy(entries + start, in, count * sizeof(PALETTEENTRY));
  return DD_OK;
}

ULONG IDirectDrawPalette::AddRef() { return ++refs; }

ULONG IDirectDrawPalette::Release() {
  ULONG left = --refs;
  if (left == 0) {
    Forget(Live.palettes, this);
    delete this;
  }
  return left;
}

HRESULT IDirectDrawSurface7::GetAttachedSurface(LPDDSCAPS2 wanted, LPDIRECTDRAWSURFACE7* surface) {
  LONG hr;
  if (CallFails("GetAttachedSurface", &hr)) return hr;
  if (wanted == NULL || surface == NULL) return DDERR_INVALIDPARAMS;
  *surface = NULL;
  // The back buffer belongs to its primary and goes with it: it takes no reference here.
  if ((wanted->dwCaps & DDSCAPS_BACKBUFFER) && backBuffer) {
    *surface = backBuffer;
    return DD_OK;
  }
  return DDERR_NOTFOUND;
}

HRESULT IDirectDrawSurface7::GetSurfaceDesc(LPDDSURFACEDESC2 desc) {
  if (desc == NULL || desc->dwSize != sizeof(DDSURFACEDESC2)) return DDERR_INVALIDPARAMS;
  memset(desc, 0, sizeof *desc);
  desc->dwSize = sizeof(DDSURFACEDESC2);
  desc->dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PITCH | DDSD_PIXELFORMAT;
  desc->dwWidth = (DWORD)buffer.width;
  desc->dwHeight = (DWORD)buffer.height;
  desc->lPitch = buffer.pitch;
  desc->ddsCaps.dwCaps = caps;
  if (backBuffer) {
    desc->dwFlags |= DDSD_BACKBUFFERCOUNT;
    desc->dwBackBufferCount = 1;
  }
  if (hasSourceKey) {
    desc->dwFlags |= DDSD_CKSRCBLT;
    desc->ddckCKSrcBlt.dwColorSpaceLowValue = desc->ddckCKSrcBlt.dwColorSpaceHighValue = sourceKey;
  }
  DescribeFormat(buffer.bits, &desc->ddpfPixelFormat);
  return DD_OK;
}

HRESULT IDirectDrawSurface7::Lock(LPRECT rect, LPDDSURFACEDESC2 desc, DWORD flags, HANDLE event) {
  LONG hr;
  if (CallFails("Lock", &hr)) return hr;
  (void)flags;
  (void)event;
  if (desc == NULL || desc->dwSize != sizeof(DDSURFACEDESC2)) return DDERR_INVALIDPARAMS;
  if (lost) return DDERR_SURFACELOST;
  if (SurfaceBusy(this)) return DDERR_SURFACEBUSY;
  BYTE* start = buffer.pixels;
  if (rect != NULL) {
    if (rect->left < 0 || rect->top < 0 || rect->right > buffer.width || rect->bottom > buffer.height ||
        rect->left >= rect->right || rect->top >= rect->bottom)
      return DDERR_INVALIDRECT;
    start += (size_t)rect->top * buffer.pitch + (size_t)rect->left * (buffer.bits / 8);
  }
  GetSurfaceDesc(desc);
  desc->dwFlags |= DDSD_LPSURFACE;
  desc->lpSurface = start;
  locked = true;
  return DD_OK;
}

HRESULT IDirectDrawSurface7::Unlock(LPRECT rect) {
  (void)rect;
  if (!locked) return DDERR_NOTLOCKED;
  locked = false;
  if (this == TheDisplay.primary) PresentPrimary();
  return DD_OK;
}

HRESULT IDirectDrawSurface7::IsLost() { return lost ? DDERR_SURFACELOST : DD_OK; }

HRESULT IDirectDrawSurface7::Restore() {
  LONG hr;
  if (CallFails("Restore", &hr)) return hr;
  lost = false;  // the memory comes back with what it held: "undefined" to the caller
  return DD_OK;
}

HRESULT IDirectDrawSurface7::SetColorKey(DWORD flags, LPDDCOLORKEY key) {
  LONG hr;
  if (CallFails("SetColorKey", &hr)) return hr;
  if (!(flags & DDCKEY_SRCBLT)) return DDERR_UNSUPPORTED;
  if (lost) return DDERR_SURFACELOST;
  if (key == NULL) {
    hasSourceKey = false;
    return DD_OK;
  }
  DWORD mask = buffer.bits == 32 ? 0xFFFFFFFFu : (1u << buffer.bits) - 1;
  hasSourceKey = true;
  sourceKey = key->dwColorSpaceLowValue & mask;
  return DD_OK;
}

HRESULT IDirectDrawSurface7::GetColorKey(DWORD flags, LPDDCOLORKEY key) {
  if (key == NULL || !(flags & DDCKEY_SRCBLT)) return DDERR_INVALIDPARAMS;
  if (!hasSourceKey) return DDERR_NOCOLORKEY;
  key->dwColorSpaceLowValue = key->dwColorSpaceHighValue = sourceKey;
  return DD_OK;
}

HRESULT IDirectDrawSurface7::GetDC(HDC* out) {
  LONG hr;
  if (CallFails("GetDC", &hr)) return hr;
  if (out == NULL) return DDERR_INVALIDPARAMS;
  *out = NULL;
  if (lost) return DDERR_SURFACELOST;
  if (dc != NULL) return DDERR_DCALREADYCREATED;
  if (locked) return DDERR_SURFACEBUSY;
  PixelBuffer view = buffer;
  view.palette = PaletteBytes(PaletteOf(this));
  dc = CreateBufferContext(view);
  *out = dc;
  return DD_OK;
}

HRESULT IDirectDrawSurface7::ReleaseDC(HDC given) {
  if (given == NULL || given != dc) return DDERR_INVALIDPARAMS;
  DeleteBufferContext(dc);
  dc = NULL;
  if (this == TheDisplay.primary) PresentPrimary();
  return DD_OK;
}

HRESULT IDirectDrawSurface7::SetPalette(LPDIRECTDRAWPALETTE given) {
  LONG hr;
  if (CallFails("SetPalette", &hr)) return hr;
  if (given != NULL && buffer.bits != 8) return DDERR_INVALIDPIXELFORMAT;
  if (given) given->AddRef();
  if (palette) palette->Release();
  palette = given;
  if (this == TheDisplay.primary) PresentPrimary();
  return DD_OK;
}

ULONG IDirectDrawSurface7::AddRef() { return ++refs; }

ULONG IDirectDrawSurface7::Release() {
  // The back buffer lives as long as its primary.
  if (isBackBuffer) return refs > 1 ? --refs : refs;
  ULONG left = --refs;
  if (left == 0) DeleteSurface(this);
  return left;
}

const PALETTEENTRY* SurfacePalette(const IDirectDrawSurface7* surface) { return PaletteOf(surface); }
