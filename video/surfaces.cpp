// Off-screen surfaces by the memory policy, colour keys, locked access and clearing.
#include <string.h>

#include "video/video.h"

namespace {

// A surface that stays lost through this many restores is given up on, so that set-up
// and frames never wait without end.
const int LockAttempts = 32;

IDirectDrawSurface7* CreatePlain(int width, int height, DWORD memory, HRESULT* result) {
  DDSURFACEDESC2 desc;
  memset(&desc, 0, sizeof desc);
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
  desc.dwWidth = (DWORD)width;
  desc.dwHeight = (DWORD)height;
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | memory;
  IDirectDrawSurface7* surface = NULL;
  *result = pDirectDraw->CreateSurface(&desc, &surface, NULL);
  return *result >= 0 ? surface : NULL;
}

bool LockWhole(IDirectDrawSurface7* surface, DDSURFACEDESC2* desc) {
  memset(desc, 0, sizeof *desc);
  desc->dwSize = sizeof *desc;
  return surface->Lock(NULL, desc, DDLOCK_WAIT, NULL) >= 0;
}

}  // namespace

IDirectDrawSurface7* CreateOffscreenSurface(int width, int height) {
  if (pDirectDraw == NULL) return NULL;
  if (SurfaceMemory != 1 && SurfaceMemory != 2 && SurfaceMemory != 3) return NULL;
  HRESULT result;
  if (SurfaceMemory == 2 || SurfaceMemory == 3) {
    IDirectDrawSurface7* surface = CreatePlain(width, height, DDSCAPS_VIDEOMEMORY, &result);
    if (surface != NULL) return surface;
    if (SurfaceMemory == 2) return NULL;
  }
  return CreatePlain(width, height, DDSCAPS_SYSTEMMEMORY, &result);
}

// An empty surface (a sheet whose load failed) is nothing to do: each of these then gives
// its failure result.
bool SetSurfaceColorKey(IDirectDrawSurface7* surface) {
  if (surface == NULL) return false;
  DDCOLORKEY key;
  key.dwColorSpaceLowValue = ColorKey;
  key.dwColorSpaceHighValue = ColorKey;
  return surface->SetColorKey(DDCKEY_SRCBLT, &key) == 0;
}

bool ClearSurface(IDirectDrawSurface7* surface) {
  DDSURFACEDESC2 desc;
  if (surface == NULL || !LockWhole(surface, &desc)) return false;
  memset(desc.lpSurface, 0, (size_t)desc.lPitch * desc.dwHeight);
  surface->Unlock(NULL);
  return true;
}

void* LockSurface(IDirectDrawSurface7* surface) {
  if (surface == NULL) return NULL;
  DDSURFACEDESC2 desc;
  memset(&desc, 0, sizeof desc);
  desc.dwSize = sizeof desc;
  HRESULT result = surface->Lock(NULL, &desc, DDLOCK_WAIT, NULL);
  for (int attempt = 1; result == DDERR_SURFACELOST && attempt < LockAttempts; attempt++) {
    surface->Restore();
    memset(&desc, 0, sizeof desc);
    desc.dwSize = sizeof desc;
    result = surface->Lock(NULL, &desc, DDLOCK_WAIT, NULL);
  }
  return result == 0 ? desc.lpSurface : NULL;
}

void UnlockSurface(IDirectDrawSurface7* surface) {
  if (surface != NULL) surface->Unlock(NULL);
}

bool GetSurfacePitch(IDirectDrawSurface7* surface, int& pitch, int& height) {
  DDSURFACEDESC2 desc;
  if (surface == NULL || !LockWhole(surface, &desc)) return false;
  pitch = desc.lPitch;
  height = (int)desc.dwHeight;
  surface->Unlock(NULL);
  return true;
}
