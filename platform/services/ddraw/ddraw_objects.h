// What stands behind the display service's interfaces: the device, each surface's pixels and
// state, each palette's entries.
#pragma once

#include <stddef.h>
#include <stdlib.h>

#include <memory>

#include "ddraw/ddraw.h"
#include "gdi/gdi.h"
#include "pixels/pixel_buffer.h"

struct DdrawPalette : IDirectDrawPalette {
  ULONG references = 1;
  PALETTEENTRY entries[256] = {};
};

// Palette entries as the pixel kernels read them: 4 bytes each, red, green, blue, flags.
static_assert(sizeof(PALETTEENTRY) == 4 && offsetof(PALETTEENTRY, peRed) == 0 && offsetof(PALETTEENTRY, peGreen) == 1 &&
                  offsetof(PALETTEENTRY, peBlue) == 2,
              "palette entries are read as 4 bytes each");
inline const uint8_t* PaletteBytes(const PALETTEENTRY* entries) { return reinterpret_cast<const uint8_t*>(entries); }

struct FreePixels {
  void operator()(BYTE* pixels) const { free(pixels); }
};

struct DdrawSurface : IDirectDrawSurface7 {
  ULONG references = 1;
  std::unique_ptr<BYTE, FreePixels> pixels;  // zeroed when made
  PixelBuffer buffer = {};                   // over the pixels
  DWORD caps = 0;
  bool lost = false;
  bool locked = false;
  HDC dc = NULL;  // open device context, or NULL
  bool hasSourceKey = false;
  DWORD sourceKey = 0;
  DdrawPalette* palette = nullptr;      // holds a reference
  DdrawSurface* backBuffer = nullptr;   // the primary's attached back buffer
  bool isBackBuffer = false;
};

struct DdrawDevice : IDirectDraw7 {
  ULONG references = 1;
  HWND window = NULL;
  DWORD cooperativeFlags = 0;
};

inline DdrawSurface* ObjectOf(IDirectDrawSurface7* p) { return static_cast<DdrawSurface*>(p); }
inline const DdrawSurface* ObjectOf(const IDirectDrawSurface7* p) { return static_cast<const DdrawSurface*>(p); }
inline DdrawPalette* ObjectOf(IDirectDrawPalette* p) { return static_cast<DdrawPalette*>(p); }
inline DdrawDevice* ObjectOf(IDirectDraw7* p) { return static_cast<DdrawDevice*>(p); }
