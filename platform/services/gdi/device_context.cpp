// Device contexts over pixel buffers and their drawing state, the stock objects, and the
// drawing service's state, started at the first call that needs it and stopped by GdiStop.
#include "gdi/gdi_objects.h"

#include <memory>

#include "gdi/fonts.h"
#include "gdi/gdi_state.h"
#include "shared/no_throw.h"
#include "shared/service_state.h"

namespace {
// The one drawing state behind this file: Gdi() starts it on demand, while GdiIfStarted() only
// looks.
ServiceState<GdiState> State;
// The position is the number GetStockObject takes, so the order matters: WHITE_BRUSH is 0 and
// BLACK_BRUSH is 4.
StockObject StockObjects[] = {{WHITE_BRUSH}, {1}, {2}, {3}, {BLACK_BRUSH}};
}  // namespace

GdiState& Gdi() { return State.Get(); }
GdiState* GdiIfStarted() { return State.IfStarted(); }
void GdiStop() { State.Stop(); }

HDC CreateBufferContext(const PixelBuffer& buffer) {
  return NoThrow<HDC>(NULL, [&] {
    // The context table takes ownership; a failed allocation comes back as NULL through NoThrow.
    auto dc = std::make_unique<DeviceContext>(DeviceContext{buffer, RGB(255, 255, 255), RGB(0, 0, 0), OPAQUE, NULL});
    return Gdi().contexts.Add(std::move(dc));
  });
}

void DeleteBufferContext(HDC handle) {
  // Deleting a handle must not start the service again after GdiStop.
  if (GdiState* gdi = GdiIfStarted()) gdi->contexts.Remove(handle);
}

DeviceContext* FindContext(HDC handle) { return Gdi().contexts.Find(handle); }

void ForgetFontInContexts(Font* font) {
  Gdi().contexts.ForEach([font](DeviceContext* dc) {
    // DeleteObject runs this before it frees the font, so no context keeps a dangling pointer;
    // NULL selects the default font.
    if (dc->font == font) dc->font = NULL;
  });
}

COLORREF SetBkColor(HDC handle, COLORREF colour) {
  DeviceContext* dc = FindContext(handle);
  if (dc == NULL) return CLR_INVALID;
  COLORREF previous = dc->background;
  // Only the low 24 bits are kept, so 0xFF123456 is stored as 0x123456 and no stored colour can
  // equal CLR_INVALID.
  dc->background = colour & 0xFFFFFF;
  return previous;
}

COLORREF SetTextColor(HDC handle, COLORREF colour) {
  DeviceContext* dc = FindContext(handle);
  if (dc == NULL) return CLR_INVALID;
  COLORREF previous = dc->text;
  dc->text = colour & 0xFFFFFF;
  return previous;
}

int SetBkMode(HDC handle, int mode) {
  DeviceContext* dc = FindContext(handle);
  if (dc == NULL || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int previous = dc->backgroundMode;
  dc->backgroundMode = mode;
  return previous;
}

HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
  DeviceContext* dc = FindContext(handle);
  Font* font = FindFont(object);
  if (dc == NULL || object == NULL) return NULL;
  if (font == NULL) return NULL;  // only fonts are selected into surface contexts
  // A NULL font is reported as the default font's handle, which the caller can select again later.
  // If that font cannot be made, the selection stays unchanged.
  Font* previous = dc->font ? dc->font : DefaultFont();
  if (previous == NULL) return NULL;
  dc->font = font->stock ? NULL : font;
  return previous->handle;
}

HGDIOBJ GetStockObject(int object) {
  if (object < 0 || object >= (int)(sizeof StockObjects / sizeof StockObjects[0])) return NULL;
  return &StockObjects[object];
}
