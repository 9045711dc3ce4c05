// The display device: cooperative level, display mode, creation of surfaces and palettes; and
// the service's state, started with the first device and stopped by DdrawStop.
#include "ddraw/ddraw_state.h"

#include <stdio.h>
#include <string.h>

#include <memory>

#include "host/host_screen.h"
#include "replay/replay.h"
#include "seam_points.h"
#include "win32/host_translation.h"
#include "shared/no_throw.h"

// Creates the display device and, through it, sets the window and mode and makes surfaces and
// palettes. The window and mode go into the shared DdrawState, from which later surfaces and
// presenting take them, so the working order is device, cooperative level, mode, surfaces. Most
// calls first ask SeamCallFails, which can supply a result that is returned in place of the real
// work. Accepted modes also pass through recording and replay.
const GUID IID_IDirectDraw7 = {0x15e65ec0, 0x3b9c, 0x11d2, {0xb9, 0x2f, 0x00, 0x60, 0x97, 0x97, 0xea, 0x5b}};

ServiceState<DdrawState> DdrawService;

void DdrawStop() {
  // IfStarted, not Ddraw(), so that stopping a service nobody used does not start it.
  DdrawState* ddraw = DdrawService.IfStarted();
  if (ddraw == nullptr) return;
  // What the program never released is reclaimed here. A back buffer goes with its primary,
  // so primaries and plain surfaces go first; their contexts and palettes go with them.
  for (bool backBuffers : {false, true})
    for (IDirectDrawSurface7* handle : ddraw->surfaces.Handles())
      if (DdrawSurface* s = ddraw->surfaces.Find(handle))
        if (s->isBackBuffer == backBuffers) DeleteSurface(s);
  // Comes last because the surface table walked above is part of the state that ends here.
  DdrawService.Stop();
}

HRESULT WINAPI DirectDrawCreateEx(GUID* driver, LPVOID* device, REFIID iid, IUnknown* outer) {
  LONG hr;
  if (SeamCallFails("DirectDrawCreateEx", &hr)) return hr;
  (void)driver;
  // A refusal here leaves the caller's pointer untouched; a wrong interface id, checked after the
  // pointer is cleared, leaves it NULL.
  if (device == NULL || outer != NULL) return DDERR_INVALIDPARAMS;
  *device = NULL;
  if (memcmp(&iid, &IID_IDirectDraw7, sizeof(GUID)) != 0) return E_NOINTERFACE;
  // Allocation may throw, and the exception must not reach the game, so it is turned into an error
  // result.
  return NoThrow<HRESULT>(DDERR_OUTOFMEMORY, [&] {
    auto made = std::make_unique<DdrawDevice>();
    *device = made.get();
    // The table owns the device from here on, until Release drops the last reference or the
    // service stops.
    Ddraw().devices.Add(std::move(made));
    return DD_OK;
  });
}

HRESULT IDirectDraw7::SetCooperativeLevel(HWND hwnd, DWORD flags) {
  LONG hr;
  if (SeamCallFails("IDirectDraw7::SetCooperativeLevel", &hr)) return hr;
  bool exclusive = (flags & DDSCL_EXCLUSIVE) != 0, fullScreen = (flags & DDSCL_FULLSCREEN) != 0;
  // Both flags or neither: 0x11 and plain DDSCL_NORMAL (0x08) pass, while 0x10 alone is refused.
  if (exclusive != fullScreen) return DDERR_INVALIDPARAMS;
  DdrawDevice* self = ObjectOf(this);
  self->window = hwnd;
  self->cooperativeFlags = flags;
  // Presenting reads the window from the shared state, not from the device, so the latest call
  // decides where the picture appears.
  Ddraw().window = hwnd;
  return DD_OK;
}

namespace {

// The game's screen mode goes into the recording (and its header), and a replay checks it.
void NoteModeForReplay(DWORD width, DWORD height, DWORD bits) {
  if (Replaying()) {
    Record r = TakeRecord(RECORD_SCREEN_MODE);
    if (r.v[0] != (int64_t)width || r.v[1] != (int64_t)height || r.v[2] != (int64_t)bits) {
      char call[80], recorded[80];
      // Three numbers of at most 10 digits make 50 characters, which fits the 80 of the buffer.
      snprintf(call, sizeof call, "SetDisplayMode(%u, %u, %u)", (unsigned)width, (unsigned)height, (unsigned)bits);
      snprintf(recorded, sizeof recorded, "SetDisplayMode(%u, %u, %u)", (unsigned)r.v[0], (unsigned)r.v[1],
               (unsigned)r.v[2]);
      ReplayMismatch(call, recorded);
    }
  } else if (Recording()) {
    Record r;
    r.kind = RECORD_SCREEN_MODE;
    r.v[0] = width;
    r.v[1] = height;
    r.v[2] = bits;
    RecordValue(r);
  }
  // Runs in every case, whether replaying, recording or neither.
  NoteScreenMode(width, height, bits);
}

}  // namespace

HRESULT IDirectDraw7::SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel, DWORD refreshRate,
                                     DWORD flags) {
  LONG hr;
  if (SeamCallFails("IDirectDraw7::SetDisplayMode", &hr)) return hr;
  (void)refreshRate;
  (void)flags;
  DdrawDevice* self = ObjectOf(this);
  // The flags are zero until SetCooperativeLevel succeeds, so a mode set too early ends here.
  if (!(self->cooperativeFlags & DDSCL_EXCLUSIVE)) return DDERR_NOEXCLUSIVEMODE;
  // Presenting has a conversion for exactly these three depths and would read anything else as
  // 32-bit pixels.
  if (bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 32) return DDERR_INVALIDMODE;
  // Presenting divides by the screen's width and height, so neither may be zero.
  if (width == 0 || height == 0 || width > 4096 || height > 4096) return DDERR_INVALIDMODE;
  // Noted only after the checks: a refused mode adds no record, and a replay takes one only for a
  // mode that was accepted.
  NoteModeForReplay(width, height, bitsPerPixel);
  DdrawState& ddraw = Ddraw();
  ddraw.width = (int)width;
  ddraw.height = (int)height;
  ddraw.bits = (int)bitsPerPixel;
  // The user's desktop mode stays: the window covers the desktop and shows the screen scaled.
  HostShowScreen(HostWindowOfHandle(self->window), (int)width, (int)height);
  return DD_OK;
}

// The desktop's mode was never changed, so there is nothing to restore; the width, height and
// depth last set stay in force.
HRESULT IDirectDraw7::RestoreDisplayMode() { return DD_OK; }

HRESULT IDirectDraw7::CreateSurface(LPDDSURFACEDESC2 desc, LPDIRECTDRAWSURFACE7* surface, IUnknown* outer) {
  LONG hr;
  if (SeamCallFails("IDirectDraw7::CreateSurface", &hr)) return hr;
  if (desc == NULL || surface == NULL || outer != NULL || desc->dwSize != sizeof(DDSURFACEDESC2))
    return DDERR_INVALIDPARAMS;
  *surface = NULL;
  if (!(desc->dwFlags & DDSD_CAPS)) return DDERR_INVALIDPARAMS;
  DWORD caps = desc->ddsCaps.dwCaps;
  DdrawState& ddraw = Ddraw();
  if (caps & DDSCAPS_PRIMARYSURFACE) {
    if (ddraw.primary != NULL) return DDERR_INVALIDPARAMS;  // one primary at a time
    // All three conditions are needed: a count of 1 without DDSCAPS_FLIP gives a primary with no
    // back buffer.
    bool chain = (caps & DDSCAPS_FLIP) && (desc->dwFlags & DDSD_BACKBUFFERCOUNT) && desc->dwBackBufferCount > 0;
    if (chain && desc->dwBackBufferCount != 1) return DDERR_UNSUPPORTED;
    DdrawSurface* primary = NULL;
    hr = NewSurface(ddraw.width, ddraw.height, (caps & ~DDSCAPS_SYSTEMMEMORY) | DDSCAPS_VIDEOMEMORY, &primary);
    if (hr != DD_OK) return hr;
    if (chain) {
      DdrawSurface* back = NULL;
      hr = NewSurface(ddraw.width, ddraw.height,
                      DDSCAPS_BACKBUFFER | DDSCAPS_FLIP | DDSCAPS_COMPLEX | DDSCAPS_VIDEOMEMORY, &back);
      if (hr != DD_OK) {
        // The primary is not yet in the shared state, so deleting it undoes the whole call.
        DeleteSurface(primary);
        return hr;
      }
      // DdrawStop relies on this mark to delete back buffers after their primaries.
      back->isBackBuffer = true;
      primary->backBuffer = back;
      primary->caps |= DDSCAPS_FRONTBUFFER;
    }
    // Published only once the whole chain exists, so presenting cannot meet a half-made one.
    ddraw.primary = primary;
    ddraw.present.whole = true;  // a new primary is shown whole first
    *surface = primary;
    return DD_OK;
  }
  // Masked and compared with both bits, because a plain & test would accept a width without a
  // height.
  if ((desc->dwFlags & (DDSD_WIDTH | DDSD_HEIGHT)) != (DDSD_WIDTH | DDSD_HEIGHT)) return DDERR_INVALIDPARAMS;
  if (desc->dwWidth == 0 || desc->dwHeight == 0) return DDERR_INVALIDPARAMS;
  if ((caps & DDSCAPS_VIDEOMEMORY) && (caps & DDSCAPS_SYSTEMMEMORY)) return DDERR_INVALIDCAPS;
  if (!(caps & DDSCAPS_SYSTEMMEMORY)) caps |= DDSCAPS_VIDEOMEMORY;
  DdrawSurface* made = NULL;
  hr = NewSurface((int)desc->dwWidth, (int)desc->dwHeight, caps, &made);
  *surface = made;
  return hr;
}

HRESULT IDirectDraw7::CreatePalette(DWORD flags, LPPALETTEENTRY entries, LPDIRECTDRAWPALETTE* palette,
                                    IUnknown* outer) {
  LONG hr;
  if (SeamCallFails("IDirectDraw7::CreatePalette", &hr)) return hr;
  if (palette == NULL || entries == NULL || outer != NULL) return DDERR_INVALIDPARAMS;
  *palette = NULL;
  if (!(flags & DDPCAPS_8BIT)) return DDERR_UNSUPPORTED;
  *palette = NewPalette(entries);
  // NewPalette reports lack of memory by returning NULL.
  return *palette ? DD_OK : DDERR_OUTOFMEMORY;
}

ULONG IDirectDraw7::AddRef() { return ++ObjectOf(this)->references; }

ULONG IDirectDraw7::Release() {
  LONG ignored;  // logged only: a release cannot fail
  SeamCallFails("IDirectDraw7::Release", &ignored);
  DdrawDevice* self = ObjectOf(this);
  ULONG left = --self->references;
  if (left == 0) {
    DdrawState& ddraw = Ddraw();
    // Another device may have set its own window since, so only this device's is cleared. With no
    // window, presenting does nothing.
    if (ddraw.window == self->window) ddraw.window = NULL;
    // Removal ends the device, so self is not used after it and the count to return is already in
    // a local. Surfaces are not deleted here.
    ddraw.devices.Remove(this);
  }
  return left;
}
