// The nearest palette entry of many colours, the same entry NearestPaletteIndex gives, without
// trying all 256 entries for each colour. The colour cube is cut into 4 by 4 by 4 cells; the
// first colour that falls in a cell lists the entries that can be nearest to some colour inside
// it (those no farther from the cell than the nearest entry's farthest corner), nearest to the
// cell first, so a colour tries them until the next one lies farther from the cell than the
// best found so far; the first of equals still wins. The answers of the last colours are
// remembered, as pictures repeat their colours. The search keeps its own copy of the palette,
// so it can be kept while the palette stays the same.
#pragma once

#include <stdint.h>

class PaletteSearch {
 public:
  // 256 entries of 4 bytes (red, green, blue, flags); NULL for none.
  explicit PaletteSearch(const uint8_t* palette);
  // Whether the search is for this palette, as it is now.
  bool IsFor(const uint8_t* palette) const;
  uint8_t Nearest(uint8_t red, uint8_t green, uint8_t blue);

 private:
  static const int CellBits = 6;  // each cell spans 64 values of a channel
  static const int Cells = 1 << (3 * (8 - CellBits));
  static const int Remembered = 4096;
  void ListCandidates(int cell);
  bool none_;
  uint8_t palette_[1024];
  uint16_t count_[Cells];  // candidates per cell; 0 while not yet listed
  // Each candidate as its squared distance from the cell, times 256, plus its index.
  uint32_t candidates_[Cells][256];
  uint32_t rememberedColour_[Remembered];  // red, green, blue and 1 << 24; 0 for none
  uint8_t rememberedIndex_[Remembered];
};
