// Small helpers for the display layer's tests.
#pragma once

#include <gtest/gtest.h>
#include <string.h>

#include "platform.h"

// The primary with its one back buffer, as the system asks for it.
inline IDirectDrawSurface7* CreatePrimaryChain(IDirectDraw7* dd) {
  DDSURFACEDESC2 d;
  memset(&d, 0, sizeof d);
  d.dwSize = sizeof d;
  d.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
  d.dwBackBufferCount = 1;
  d.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
  IDirectDrawSurface7* primary = NULL;
  EXPECT_EQ(dd->CreateSurface(&d, &primary, NULL), DD_OK);
  return primary;
}

// The description of an off-screen surface in the given memory.
inline DDSURFACEDESC2 PlainSurfaceDescription(int w, int h, DWORD memory) {
  DDSURFACEDESC2 d;
  memset(&d, 0, sizeof d);
  d.dwSize = sizeof d;
  d.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  d.dwWidth = w;
  d.dwHeight = h;
  d.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | memory;
  return d;
}

inline IDirectDrawSurface7* CreatePlainSurface(IDirectDraw7* dd, int w, int h, DWORD memory) {
  DDSURFACEDESC2 d = PlainSurfaceDescription(w, h, memory);
  IDirectDrawSurface7* s = NULL;
  EXPECT_EQ(dd->CreateSurface(&d, &s, NULL), DD_OK);
  return s;
}

inline HRESULT ColourFill(IDirectDrawSurface7* s, RECT* r, DWORD colour) {
  DDBLTFX fx;
  memset(&fx, 0, sizeof fx);
  fx.dwSize = sizeof fx;
  fx.dwFillColor = colour;
  return s->Blt(r, NULL, NULL, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
}
