// Device contexts over pixel buffers and their drawing state.
#include "gdi/device_context.h"

#include <algorithm>
#include <vector>

#include "gdi/fonts.h"

namespace {

const DWORD ContextMagic = 0x44435458;

// Surfaces reclaimed at process end give back their contexts: the list outlives them all.
std::vector<DeviceContext*>& LiveContexts = *new std::vector<DeviceContext*>();

}  // namespace

HDC CreateBufferContext(const PixelBuffer& buffer) {
  DeviceContext* dc = new DeviceContext{ContextMagic, buffer, RGB(255, 255, 255), RGB(0, 0, 0), OPAQUE, NULL};
  LiveContexts.push_back(dc);
  return reinterpret_cast<HDC>(dc);
}

void DeleteBufferContext(HDC handle) {
  DeviceContext* dc = ContextOf(handle);
  if (dc == NULL) return;
  LiveContexts.erase(std::find(LiveContexts.begin(), LiveContexts.end(), dc));
  delete dc;
}

DeviceContext* ContextOf(HDC handle) {
  DeviceContext* dc = reinterpret_cast<DeviceContext*>(handle);
  if (dc == NULL || std::find(LiveContexts.begin(), LiveContexts.end(), dc) == LiveContexts.end()) return NULL;
  return dc;
}

void ForgetFontInContexts(Font* font) {
  for (DeviceContext* dc : LiveContexts)
    if (dc->font == font) dc->font = NULL;
}

COLORREF SetBkColor(HDC handle, COLORREF colour) {
  DeviceContext* dc = ContextOf(handle);
  if (dc == NULL) return CLR_INVALID;
  COLORREF previous = dc->background;
  dc->background = colour & 0xFFFFFF;
  return previous;
}

COLORREF SetTextColor(HDC handle, COLORREF colour) {
  DeviceContext* dc = ContextOf(handle);
  if (dc == NULL) return CLR_INVALID;
  COLORREF previous = dc->text;
  dc->text = colour & 0xFFFFFF;
  return previous;
}

int SetBkMode(HDC handle, int mode) {
  DeviceContext* dc = ContextOf(handle);
  if (dc == NULL || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int previous = dc->backgroundMode;
  dc->backgroundMode = mode;
  return previous;
}

HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
  DeviceContext* dc = ContextOf(handle);
  Font* font = FontOf(object);
  if (dc == NULL || object == NULL) return NULL;
  if (font == NULL) return NULL;  // only fonts are selected into surface contexts
  Font* previous = dc->font ? dc->font : DefaultFont();
  dc->font = font == DefaultFont() ? NULL : font;
  return previous;
}
