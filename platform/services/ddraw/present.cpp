// Anything drawn on the primary is shown at once: there is no flip and no wait for the
// vertical blank. The screen's pixels (5-6-5, palette indices or 8-8-8) are converted into the
// window's 32-bit pixels, scaled as large as fits and letterboxed.
#include <string.h>

#include <vector>

#include "ddraw/display.h"
#include "gdi/palette_bytes.h"
#include "host/host_screen.h"
#include "pixels/pixel_rows.h"
#include "replay/replay.h"
#include "win32/host_translation.h"
#include "win32/no_throw.h"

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
void PresentScaled565(const PixelBuffer& screen, const RowScale& scale, RgbShifts shifts, const WindowRows& at) {
  std::vector<uint16_t>& widened = Ddraw().present.widened;
  std::vector<uint16_t>& lastRow = Ddraw().present.lastRow;
  widened.resize((size_t)at.w);
  lastRow.resize((size_t)screen.width + 8);
  for (int y = 0; y < at.h;) {
    // Window row y shows source row y * height / h; the rows up to the first one of the
    // next source row repeat it.
    int sy = (int)((long long)y * screen.height / at.h);
    int next = (int)(((long long)(sy + 1) * at.h + screen.height - 1) / screen.height);
    int repeats = next - y;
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
    PresentScaled565(screen, scale, f, WindowRows{base, pitch, target.width, px, py, pw, ph});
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

}  // namespace

void PresentPrimary() {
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
  // The first picture of a size sizes the scratch rows: without memory for them, the
  // window keeps its last picture.
  NoThrow(false, [&] {
    Present(view, target);
    return true;
  });
  HostShowPixels(window);
}
