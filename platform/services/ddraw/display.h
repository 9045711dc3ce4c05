// The layer's side of the display: the mode in use, the video-memory budget, the live
// objects (reclaimed at process end), and presentation of the primary surface.
#pragma once

#include "ddraw/ddraw.h"

struct DisplayState {
  HWND window;   // of the cooperative level; NULL until set
  int width;     // the display mode
  int height;
  int bits;
  IDirectDrawSurface7* primary;  // the visible surface, or NULL
  DWORD videoMemoryBudget;       // bytes off-screen surfaces may take in video memory
  DWORD videoMemoryUsed;
};
extern DisplayState TheDisplay;

// Bytes a row of the given width takes: rounded up to 16 bytes, as display memory is.
int SurfacePitch(int width, int bits);

// A new surface of the display's format with zeroed pixels, or an error result.
HRESULT NewSurface(int width, int height, DWORD caps, IDirectDrawSurface7** surface);
void DeleteSurface(IDirectDrawSurface7* surface);
IDirectDrawPalette* NewPalette(const PALETTEENTRY* entries);

// The palette an 8-bit surface's pixels index: its own, else the display's; NULL for none.
const PALETTEENTRY* SurfacePalette(const IDirectDrawSurface7* surface);
// Locked or with an open device context: no other lock, copy or context.
inline bool SurfaceBusy(const IDirectDrawSurface7* s) { return s->locked || s->dc != NULL; }

// Shows the primary's pixels in the window (nothing when there is no window).
void PresentPrimary();
