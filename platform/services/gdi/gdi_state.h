// The drawing service's state: its device contexts, its fonts, and the nearest-entry search of
// the last palette that bitmaps were transferred onto.
#pragma once

#include <memory>

#include "gdi/font_cache.h"
#include "gdi/gdi_objects.h"
#include "pixels/palette_search.h"
#include "shared/handle_table.h"

struct GdiState {
  FontCache fonts;
  HandleTable<DeviceContext, HDC> contexts{0x00E00010, 4};
  std::unique_ptr<PaletteSearch> paletteSearch;
};

// The state, started at the first call that needs it.
GdiState& Gdi();
// NULL while the service is stopped.
GdiState* GdiIfStarted();
// Deletes every context and font; the surfaces that held contexts are gone by then.
void GdiStop();
