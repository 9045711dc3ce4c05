// The nearest palette entry, searched among a cell's candidates (pixels/palette_search.h).
#include "pixels/palette_search.h"

#include <stddef.h>
#include <string.h>

#include <algorithm>

PaletteSearch::PaletteSearch(const uint8_t* palette) : none_(palette == NULL) {
  if (palette != NULL) memcpy(palette_, palette, sizeof palette_);
  for (int i = 0; i < Cells; i++) count_[i] = 0;
  for (int i = 0; i < Remembered; i++) rememberedColour_[i] = 0;
}

bool PaletteSearch::IsFor(const uint8_t* palette) const {
  return none_ ? palette == NULL : palette != NULL && memcmp(palette, palette_, sizeof palette_) == 0;
}

namespace {

long Square(long v) { return v * v; }

// The squared distance from a value to the nearest and to the farthest value of [low, high].
long NearestInSpan(long v, long low, long high) { return v < low ? Square(low - v) : v > high ? Square(v - high) : 0; }
long FarthestInSpan(long v, long low, long high) {
  long a = Square(v - low), b = Square(high - v);
  return a > b ? a : b;
}

}  // namespace

void PaletteSearch::ListCandidates(int cell) {
  const int span = 1 << CellBits, perAxis = 1 << (8 - CellBits);
  long low[3] = {(long)(cell / (perAxis * perAxis)) * span, (long)(cell / perAxis % perAxis) * span,
                 (long)(cell % perAxis) * span};
  long nearest[256];
  long bound = 1L << 30;  // no colour of the cell lies farther than this from its nearest entry
  for (int i = 0; i < 256; i++) {
    const uint8_t* e = palette_ + 4 * i;
    long nearDistance = 0, farDistance = 0;
    for (int c = 0; c < 3; c++) {
      nearDistance += NearestInSpan(e[c], low[c], low[c] + span - 1);
      farDistance += FarthestInSpan(e[c], low[c], low[c] + span - 1);
    }
    nearest[i] = nearDistance;
    if (farDistance < bound) bound = farDistance;
  }
  uint32_t* list = candidates_[cell];
  int n = 0;
  for (int i = 0; i < 256; i++)
    if (nearest[i] <= bound) list[n++] = (uint32_t)nearest[i] << 8 | (uint32_t)i;
  std::sort(list, list + n);
  count_[cell] = (uint16_t)n;  // at least the entry that set the bound
}

uint8_t PaletteSearch::Nearest(uint8_t red, uint8_t green, uint8_t blue) {
  if (none_) return 0;
  uint32_t colour = 1u << 24 | (uint32_t)red << 16 | (uint32_t)green << 8 | blue;
  uint32_t slot = (colour * 2654435761u) >> 20;  // 12 bits of a multiplicative hash
  if (rememberedColour_[slot] == colour) return rememberedIndex_[slot];
  const int perAxis = 1 << (8 - CellBits);
  int cell = ((red >> CellBits) * perAxis + (green >> CellBits)) * perAxis + (blue >> CellBits);
  if (count_[cell] == 0) ListCandidates(cell);
  const uint32_t* list = candidates_[cell];
  int best = 256;
  long bestDistance = 1L << 30;
  for (int k = 0; k < count_[cell]; k++) {
    if ((long)(list[k] >> 8) > bestDistance) break;  // it and all after it are farther
    int i = (int)(list[k] & 255);
    const uint8_t* e = palette_ + 4 * i;
    long distance = Square(e[0] - red) + Square(e[1] - green) + Square(e[2] - blue);
    if (distance < bestDistance || (distance == bestDistance && i < best)) {
      bestDistance = distance;
      best = i;
    }
  }
  rememberedColour_[slot] = colour;
  rememberedIndex_[slot] = (uint8_t)best;
  return (uint8_t)best;
}
