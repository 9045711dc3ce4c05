// Anything drawn on the primary is shown at once: there is no flip and no wait for the
// vertical blank. The screen's pixels (5-6-5, palette indices or 8-8-8) are converted into the
// window's 32-bit pixels, scaled as large as fits and letterboxed.
#include <string.h>

#include <vector>

#include "ddraw/ddraw_state.h"
#include "host/host_screen.h"
#include "pixels/pixel_rows.h"
#include "replay/replay.h"
#include "win32/host_translation.h"
#include "shared/no_throw.h"

namespace {

// One source row as 32-bit window pixels.
void ConvertRow(const PixelBuffer& screen, int y, const RgbShifts& f, const uint32_t* paletteMap,
                uint32_t* __restrict out) {
  const BYTE* row = screen.pixels + (size_t)y * screen.pitch;
  int w = screen.width;
  if (screen.bits == 16) {
    // Vector code for the usual window formats.
    Convert565Row(reinterpret_cast<const uint16_t*>(row), out, w, f);
  } else if (screen.bits == 8) {
    for (int x = 0; x < w; x++) out[x] = paletteMap[row[x]];
  } else {
    const uint32_t* s = reinterpret_cast<const uint32_t*>(row);
    for (int x = 0; x < w; x++) {
      uint32_t p = s[x];
      out[x] = (((p >> 16) & 255) << f.red) | (((p >> 8) & 255) << f.green) | ((p & 255) << f.blue);
    }
  }
}

void ClearRow(uint32_t* row, int from, int to) {
  if (to > from) memset(row + from, 0, (size_t)(to - from) * 4);
}

// The window's 32-bit rows and the picture's rectangle in them.
struct WindowRows {
  BYTE* base;
  int pitch, width;
  int x, y, w, h;
  uint32_t* Row(int picture) const { return reinterpret_cast<uint32_t*>(base + (size_t)(y + picture) * pitch); }
};

// The 5-6-5 screen scaled into the window. Each source row is widened and converted once,
// into the first window row it covers and, in the same pass where the processor has one,
// into the second; further repeats are copies. The widening reads up to 8 pixels past a
// row: the next row's, or for the last row a padded copy.
void PresentScaled565(const PixelBuffer& screen, const RowScale& scale, RgbShifts shifts, const WindowRows& at,
                      int fromRow, int toRow) {
  std::vector<uint16_t>& widened = Ddraw().present.widened;
  std::vector<uint16_t>& lastRow = Ddraw().present.lastRow;
  widened.resize((size_t)at.w);
  lastRow.resize((size_t)screen.width + 8);
  for (int y = fromRow; y < toRow;) {
    // Window row y shows source row y * height / h; the rows up to the first one of the
    // next source row repeat it.
    int sy = (int)((long long)y * screen.height / at.h);
    int next = (int)(((long long)(sy + 1) * at.h + screen.height - 1) / screen.height);
    int repeats = (next < toRow ? next : toRow) - y;
    const uint16_t* source = reinterpret_cast<const uint16_t*>(screen.pixels + (size_t)sy * screen.pitch);
    if (sy == screen.height - 1) {
      memcpy(lastRow.data(), source, (size_t)screen.width * 2);
      source = lastRow.data();
    }
    uint32_t* row = at.Row(y) + at.x;
    uint32_t* second = repeats > 1 ? at.Row(y + 1) + at.x : NULL;
    if (!Scale565Row(scale, source, shifts, row, second)) {
      ScaleRow16(scale, source, widened.data());
      Convert565Row(widened.data(), row, at.w, shifts);
      if (second) memcpy(second, row, (size_t)at.w * 4);
    }
    for (int k = 2; k < repeats; k++) memcpy(at.Row(y + k) + at.x, row, (size_t)at.w * 4);
    for (int k = 0; k < repeats; k++) {
      ClearRow(at.Row(y + k), 0, at.x);
      ClearRow(at.Row(y + k), at.x + at.w, at.width);
    }
    y += repeats;
  }
}


void Present(const PixelBuffer& screen, const HostPixels& target) {
  RgbShifts f{target.redShift, target.greenShift, target.blueShift};
  uint32_t paletteMap[256] = {0};
  if (screen.bits == 8 && screen.palette)
    for (int i = 0; i < 256; i++) {
      const uint8_t* e = screen.palette + 4 * i;
      paletteMap[i] = ((uint32_t)e[0] << f.red) | ((uint32_t)e[1] << f.green) | ((uint32_t)e[2] << f.blue);
    }
  HostPlacement at = HostScreenPlacement(target.width, target.height, screen.width, screen.height);
  int px = at.x, py = at.y, pw = at.width, ph = at.height;
  BYTE* base = target.rows;
  int pitch = target.pitch;
  auto targetRow = [&](int y) { return reinterpret_cast<uint32_t*>(base + (size_t)y * pitch); };
  for (int y = 0; y < py; y++) ClearRow(targetRow(y), 0, target.width);
  for (int y = py + ph; y < target.height; y++) ClearRow(targetRow(y), 0, target.width);
  if (pw == screen.width && ph == screen.height) {
    for (int y = 0; y < ph; y++) {
      uint32_t* row = targetRow(py + y);
      ClearRow(row, 0, px);
      ConvertRow(screen, y, f, paletteMap, row + px);
      ClearRow(row, px + pw, target.width);
    }
    return;
  }
  RowScale& scale = Ddraw().present.scale;
  PrepareRowScale(&scale, pw, screen.width);
  if (screen.bits == 16) {
    PresentScaled565(screen, scale, f, WindowRows{base, pitch, target.width, px, py, pw, ph}, 0, ph);
    return;
  }
  // Each source row is converted once and widened into every window row it covers.
  std::vector<uint32_t>& converted = Ddraw().present.converted;
  converted.resize((size_t)screen.width + 8);  // the widening reads up to 8 pixels ahead
  int lastSource = -1;
  for (int y = 0; y < ph; y++) {
    uint32_t* row = targetRow(py + y);
    int sy = (int)((long long)y * screen.height / ph);
    if (sy != lastSource) ConvertRow(screen, sy, f, paletteMap, converted.data());
    lastSource = sy;
    ClearRow(row, 0, px);
    ScaleRow32(scale, converted.data(), row + px);
    ClearRow(row, px + pw, target.width);
  }
}

// Only the tiles drawn since the last present, of a 5-6-5 screen, into a window that kept
// the rest: each run of drawn tiles in a band of rows is converted (scaled: the window rows
// of the band, whole) and becomes one rectangle to show.
void PresentDrawn(const PixelBuffer& screen, const HostPixels& target, const uint8_t* drawn,
                  std::vector<HostRect>* rects) {
  RgbShifts f{target.redShift, target.greenShift, target.blueShift};
  HostPlacement at = HostScreenPlacement(target.width, target.height, screen.width, screen.height);
  bool scaled = at.width != screen.width || at.height != screen.height;
  WindowRows rows{target.rows, target.pitch, target.width, at.x, at.y, at.width, at.height};
  RowScale& scale = Ddraw().present.scale;
  if (scaled) PrepareRowScale(&scale, at.width, screen.width);
  int across = TilesAcross(screen.width), down = TilesDown(screen.height);
  for (int ty = 0; ty < down; ty++) {
    const uint8_t* band = drawn + (size_t)ty * across;
    int y0 = ty * TileRows, y1 = y0 + TileRows < screen.height ? y0 + TileRows : screen.height;
    // The window rows showing source rows y0 to y1.
    int wy0 = y0, wy1 = y1;
    if (scaled) {
      wy0 = (int)(((long long)y0 * at.height + screen.height - 1) / screen.height);
      wy1 = (int)(((long long)y1 * at.height + screen.height - 1) / screen.height);
    }
    bool converted = false;
    for (int tx = 0; tx < across;) {
      if (!band[tx]) {
        tx++;
        continue;
      }
      int end = tx;
      while (end < across && band[end]) end++;
      int x0 = tx * TileColumns, x1 = end * TileColumns < screen.width ? end * TileColumns : screen.width;
      tx = end;
      int wx0 = x0, wx1 = x1;
      if (scaled) {
        wx0 = (int)((long long)x0 * at.width / screen.width);
        wx1 = (int)(((long long)x1 * at.width + screen.width - 1) / screen.width);
        if (!converted) PresentScaled565(screen, scale, f, rows, wy0, wy1);
        converted = true;
      } else {
        for (int y = y0; y < y1; y++)
          Convert565Row(reinterpret_cast<const uint16_t*>(screen.pixels + (size_t)y * screen.pitch) + x0,
                        rows.Row(y) + at.x + x0, x1 - x0, f);
      }
      if (wx1 > wx0 && wy1 > wy0) rects->push_back(HostRect{at.x + wx0, at.y + wy0, wx1 - wx0, wy1 - wy0});
    }
  }
}

bool DrawnFits(const std::vector<uint8_t>& drawn, const PixelBuffer& b) {
  return drawn.size() == (size_t)TilesAcross(b.width) * TilesDown(b.height);
}

void Show(bool onlyDrawn) {
  DdrawState& ddraw = Ddraw();
  DdrawSurface* primary = ddraw.primary;
  if (primary == NULL || ddraw.window == NULL || primary->buffer.pixels == NULL) return;
  PixelBuffer view = primary->buffer;
  view.palette = PaletteBytes(SurfacePalette(primary));
  // A frame of the game's, whether the host can show it or not.
  NoteFramePresented(view);
  HostWindow window = HostWindowOfHandle(ddraw.window);
  HostPixels target;
  if (window == 0 || !HostLockPixels(window, &target)) return;
  auto& shown = ddraw.present;
  if (onlyDrawn && !shown.whole && target.kept && shown.shownPrimary == primary && view.bits == 16 &&
      DrawnFits(shown.drawn, view)) {
    bool done = NoThrow(false, [&] {
      shown.rects.clear();
      PresentDrawn(view, target, shown.drawn.data(), &shown.rects);
      return true;
    });
    if (done) {
      memset(shown.drawn.data(), 0, shown.drawn.size());
      HostShowPixelRects(window, shown.rects.data(), (int)shown.rects.size());
      return;
    }
  }
  // The first picture of a size sizes the scratch rows: without memory for them, the
  // window keeps its last picture.
  bool done = NoThrow(false, [&] {
    Present(view, target);
    shown.drawn.assign((size_t)TilesAcross(view.width) * TilesDown(view.height), 0);
    return true;
  });
  // Pixels the host does not keep take the whole picture every time: then nothing is noted.
  shown.whole = !done || !target.kept;
  shown.shownPrimary = primary;
  HostShowPixels(window);
}

}  // namespace

void NoteDrawn(const RECT& r) {
  DdrawState& ddraw = Ddraw();
  auto& shown = ddraw.present;
  if (shown.whole || ddraw.primary == NULL) return;
  const PixelBuffer& b = ddraw.primary->buffer;
  if (!DrawnFits(shown.drawn, b) || r.left < 0 || r.top < 0 || r.right > b.width || r.bottom > b.height ||
      r.left >= r.right || r.top >= r.bottom) {
    shown.whole = true;
    return;
  }
  int across = TilesAcross(b.width), first = r.left / TileColumns, last = (r.right - 1) / TileColumns;
  for (int ty = r.top / TileRows; ty <= (r.bottom - 1) / TileRows; ty++)
    memset(&shown.drawn[(size_t)ty * across + first], 1, (size_t)(last - first + 1));
}

void PresentPrimaryDrawn() { Show(true); }

void PresentPrimary() { Show(false); }
