// The nearest palette entry through the cells' candidates is the entry a search of the whole
// palette finds, first of equals included, for palettes with repeats, clusters and ties, and a
// 24-bit transfer onto an 8-bit buffer takes it for every pixel.
#include <gtest/gtest.h>

#include <vector>

#include "canvas.h"
#include "pixels/palette_search.h"

namespace {

// The lowest index among the entries at the least squared distance, entry by entry.
int Nearest(const std::vector<uint8_t>& palette, int r, int g, int b) {
  int best = -1;
  long bestDistance = 0;
  for (int i = 0; i < 256; i++) {
    long dr = palette[4 * i] - r, dg = palette[4 * i + 1] - g, db = palette[4 * i + 2] - b;
    long d = dr * dr + dg * dg + db * db;
    if (best < 0 || d < bestDistance) best = i, bestDistance = d;
  }
  return best;
}

struct Lcg {
  uint32_t state;
  int Next(int range) {
    state = state * 1103515245u + 12345u;
    return (int)((state >> 8) % (uint32_t)range);
  }
};

std::vector<std::vector<uint8_t>> Palettes() {
  std::vector<std::vector<uint8_t>> all;
  Lcg random{7};
  std::vector<uint8_t> p(1024, 0);
  for (int i = 0; i < 256; i++)
    for (int c = 0; c < 3; c++) p[4 * i + c] = (uint8_t)random.Next(256);
  all.push_back(p);  // scattered
  for (int i = 0; i < 256; i++)
    for (int c = 0; c < 3; c++) p[4 * i + c] = (uint8_t)(120 + random.Next(16));
  all.push_back(p);  // one tight cluster: most cells list many entries
  for (int i = 0; i < 256; i++)
    for (int c = 0; c < 3; c++) p[4 * i + c] = (uint8_t)(i % 2 == 0 ? 0 : 255);
  all.push_back(p);  // black and white repeated: every colour ties between copies
  for (int i = 0; i < 256; i++) p[4 * i] = p[4 * i + 1] = p[4 * i + 2] = (uint8_t)(255 - i);
  all.push_back(p);  // a grey ramp, from white down
  for (int i = 0; i < 256; i++)
    for (int c = 0; c < 3; c++) p[4 * i + c] = (uint8_t)(i < 8 ? random.Next(256) : 0);
  all.push_back(p);  // eight colours and black after them
  for (int i = 0; i < 256; i++)  // entries on the cells' borders (31/32, 63/64, ...) and corners
    for (int c = 0; c < 3; c++) p[4 * i + c] = (uint8_t)(32 * random.Next(9) - random.Next(2));
  all.push_back(p);
  return all;
}

// The channel values tried: a lattice and both sides of every cell border.
std::vector<int> Values() {
  std::vector<int> v;
  for (int x = 0; x < 256; x += 9) v.push_back(x);
  for (int border = 32; border < 256; border += 32) v.push_back(border - 1), v.push_back(border);
  v.push_back(255);
  return v;
}

TEST(PaletteSearch, FindsTheEntryTheWholePaletteGives) {
  std::vector<int> values = Values();
  int palette = 0;
  for (const std::vector<uint8_t>& p : Palettes()) {
    PaletteSearch search(p.data());
    int wrong = 0;
    // Twice: the second time most answers are the remembered ones.
    for (int pass = 0; pass < 2; pass++)
      for (int r : values)
        for (int g : values)
          for (int b : values) {
            int found = search.Nearest((uint8_t)r, (uint8_t)g, (uint8_t)b), expected = Nearest(p, r, g, b);
            if (found != expected && wrong++ < 3)
              ADD_FAILURE() << "palette " << palette << ", pass " << pass << ": colour " << r << "," << g << ","
                            << b << " gives " << found << ", not " << expected;
          }
    palette++;
  }
}

TEST(PaletteSearch, WithoutAPaletteEveryColourIsEntryZero) {
  PaletteSearch search(NULL);
  EXPECT_EQ(search.Nearest(255, 255, 255), 0);
}

// A 24-bit picture of 96 by 40 distinct colours onto an 8-bit buffer, then again after its
// palette has changed: the second transfer takes the new palette's entries.
TEST(PaletteSearch, ATransferTakesTheNearestEntryForEveryPixel) {
  const int w = 96, h = 40;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  std::vector<BYTE> rows((size_t)w * 3 * h);
  auto colour = [](int x, int y, int c) { return (BYTE)(c == 0 ? x * 8 / 3 : c == 1 ? y * 6 + x % 7 : (x * y) % 251); };
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      for (int c = 0; c < 3; c++) rows[(size_t)(y * w + x) * 3 + 2 - c] = colour(x, y, c);
  PALETTEENTRY entries[256];
  Canvas t(w, h, 8, 0xAB, entries);
  for (int palette : {0, 3, 0}) {
    std::vector<uint8_t> p = Palettes()[palette];
    for (int i = 0; i < 256; i++) entries[i] = PALETTEENTRY{p[4 * i], p[4 * i + 1], p[4 * i + 2], 0};
    EXPECT_EQ(StretchDIBits(t.dc, 0, 0, w, h, 0, 0, w, h, rows.data(), &info, DIB_RGB_COLORS, SRCCOPY), h);
    int wrong = 0;
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++)
        if ((int)t.At(x, y) != Nearest(p, colour(x, y, 0), colour(x, y, 1), colour(x, y, 2))) wrong++;
    EXPECT_EQ(wrong, 0) << "palette " << palette;
  }
}

}  // namespace
