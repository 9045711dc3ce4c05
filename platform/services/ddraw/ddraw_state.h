// The display service's state: the mode in use, the video-memory budget, the live objects
// (reclaimed when the service stops), and presentation of the primary surface.
#pragma once

#include <vector>

#include "ddraw/ddraw_objects.h"
#include "host/host_screen.h"
#include "pixels/pixel_rows.h"
#include "shared/handle_table.h"
#include "shared/service_state.h"

struct DdrawState {
  HWND window = NULL;  // of the cooperative level; NULL until set
  // The display mode: the desktop's until one is set.
  int width = 1024;
  int height = 768;
  int bits = 32;
  DdrawSurface* primary = nullptr;      // the visible surface, or NULL
  DWORD videoMemoryBudget = 32u << 20;  // bytes off-screen surfaces may take, as on a card of the time
  DWORD videoMemoryUsed = 0;
  HandleTable<DdrawDevice, IDirectDraw7*> devices;
  HandleTable<DdrawSurface, IDirectDrawSurface7*> surfaces;
  HandleTable<DdrawPalette, IDirectDrawPalette*> palettes;
  // Scratch of the scaled copies: the destination's columns and a padded source row.
  RowScale scale;
  std::vector<DWORD> paddedRow;  // read as rows of 8-, 16- or 32-bit pixels
  // Scratch of presenting: the window's columns, rows widened, converted and padded.
  struct {
    RowScale scale;
    std::vector<uint16_t> widened, lastRow;
    std::vector<uint32_t> converted;
    // What the window shows against the primary: the tiles of the primary drawn since the
    // last present (one byte each, TileRows rows by TileColumns pixels, row by row), unless
    // the whole primary must be shown again.
    std::vector<uint8_t> drawn;
    std::vector<HostRect> rects;  // scratch: the rectangles of one present
    bool whole = true;
    const DdrawSurface* shownPrimary = nullptr;  // the primary the window showed last
  } present;
};

// The state, started at the first call that needs it; NULL while stopped. Inline: copies ask
// for it on every call.
extern ServiceState<DdrawState> DdrawService;
inline DdrawState& Ddraw() { return DdrawService.Get(); }
inline DdrawState* DdrawIfStarted() { return DdrawService.IfStarted(); }
// Releases every surface, palette and device the program left, then ends the state.
void DdrawStop();

// Bytes a row of the given width takes: rounded up to 16 bytes, as display memory is.
int SurfacePitch(int width, int bits);

// A new surface of the display's format with zeroed pixels, or an error result.
HRESULT NewSurface(int width, int height, DWORD caps, DdrawSurface** surface);
void DeleteSurface(DdrawSurface* surface);
// A new palette holding a copy of the entries; NULL when there is no memory for it.
DdrawPalette* NewPalette(const PALETTEENTRY* entries);

// The live surface or palette of an interface pointer, or NULL for one the service did not make
// or has deleted.
inline DdrawSurface* FindSurface(IDirectDrawSurface7* surface) { return Ddraw().surfaces.Find(surface); }
inline DdrawPalette* FindPalette(IDirectDrawPalette* palette) { return Ddraw().palettes.Find(palette); }

// The palette an 8-bit surface's pixels index: its own, else the display's; NULL for none.
const PALETTEENTRY* SurfacePalette(const DdrawSurface* surface);
// Locked or with an open device context: no other lock, copy or context.
inline bool SurfaceBusy(const DdrawSurface* s) { return s->locked || s->dc != NULL; }

// Shows the primary's pixels in the window (nothing when there is no window).
void PresentPrimary();
// The same after copies and fills onto the primary that noted what they drew: only the tiles
// drawn since the last present are converted and shown, where the window kept its pixels.
void PresentPrimaryDrawn();

// The primary's tiles for presenting only what changed.
const int TileRows = 16;
const int TileColumns = 64;
inline int TilesAcross(int width) { return (width + TileColumns - 1) / TileColumns; }
inline int TilesDown(int height) { return (height + TileRows - 1) / TileRows; }
// Notes the rectangle of the primary as drawn; false when there is no memory for the note
// (the next present then shows the whole primary).
void NoteDrawn(const RECT& r);
