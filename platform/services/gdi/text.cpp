// Text output: the cell box in the background colour when opaque, then the glyphs in the
// text colour, clipped to the character cell's rows and to the buffer, as the reference
// draws them. Glyph edges are drawn crisp: a pixel is ink when the glyph covers at least
// InkCoverage of it, the coverage that the reference's gamma-corrected smoothing shows at
// half strength (0.5 to the power 2.2 is about 56/255), so crisp glyphs fill the same boxes.
#include "gdi/gdi_objects.h"
#include "gdi/fonts.h"
#include "win32/layer_clock.h"
#include "shared/no_throw.h"

namespace {

const BYTE InkCoverage = 56;

DWORD PixelOf(const PixelBuffer& b, COLORREF c) { return PixelFromRgb(b, GetRValue(c), GetGValue(c), GetBValue(c)); }

BOOL DrawText(DeviceContext* dc, Font* font, int x, int y, const char* text, int length) {
  const PixelBuffer& b = dc->buffer;
  const BYTE* bytes = reinterpret_cast<const BYTE*>(text);
  if (dc->backgroundMode == OPAQUE) {
    long long right = x;
    for (int i = 0; i < length; i++) right += FontGlyph(font, bytes[i]).advance;
    long long bottom = (long long)y + FontCellHeight(font);
    DWORD background = PixelOf(b, dc->background);
    for (long long row = y < 0 ? 0 : y; row < bottom && row < b.height; row++)
      for (long long column = x < 0 ? 0 : x; column < right && column < b.width; column++)
        StorePixel(b, (int)column, (int)row, background);
  }
  DWORD ink = PixelOf(b, dc->text);
  long long pen = x;
  long long baseline = (long long)y + FontAscent(font);
  long long cellBottom = (long long)y + FontCellHeight(font);
  for (int i = 0; i < length; i++) {
    Glyph g = FontGlyph(font, bytes[i]);
    for (int gy = 0; gy < g.height; gy++) {
      long long row = baseline - g.top + gy;
      if (row < 0 || row >= b.height || row < y || row >= cellBottom) continue;
      for (int gx = 0; gx < g.width; gx++) {
        long long column = pen + g.left + gx;
        if (column < 0 || column >= b.width) continue;
        if (g.coverage[(size_t)gy * g.width + gx] >= InkCoverage) StorePixel(b, (int)column, (int)row, ink);
      }
    }
    pen += g.advance;
  }
  return TRUE;
}

}  // namespace

BOOL TextOutA(HDC handle, int x, int y, LPCSTR text, int length) {
  CountLayerCall();
  DeviceContext* dc = FindContext(handle);
  if (dc == NULL || (text == NULL && length > 0) || length < 0) return FALSE;
  Font* font = dc->font ? dc->font : DefaultFont();
  if (font == NULL) return FALSE;
  // Rendering a glyph the first time allocates its pixels.
  return NoThrow<BOOL>(FALSE, [&] { return DrawText(dc, font, x, y, text, length); });
}

BOOL GetTextExtentPoint32A(HDC handle, LPCSTR text, int length, LPSIZE size) {
  CountLayerCall();
  DeviceContext* dc = FindContext(handle);
  if (dc == NULL || size == NULL || (text == NULL && length > 0) || length < 0) return FALSE;
  Font* font = dc->font ? dc->font : DefaultFont();
  if (font == NULL) return FALSE;
  const BYTE* bytes = reinterpret_cast<const BYTE*>(text);
  return NoThrow<BOOL>(FALSE, [&] {
    long long width = 0;
    for (int i = 0; i < length; i++) width += FontGlyph(font, bytes[i]).advance;
    size->cx = (LONG)(width > 0x7FFFFFFF ? 0x7FFFFFFF : width);
    size->cy = FontCellHeight(font);
    return TRUE;
  });
}
