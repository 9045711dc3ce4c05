// Fonts: faces found through fontconfig, glyphs rendered by FreeType; those of the usual
// heights once and kept, larger ones each time they are drawn.
#pragma once

#include <stddef.h>

#include "gdi/gdi_objects.h"

struct Glyph {
  int left;     // from the pen position to the first column
  int top;      // from the baseline up to the first row
  int width;
  int height;
  int advance;  // pen step in pixels
  const BYTE* coverage;  // width x height, 0..255
};

int FontCellHeight(const Font* font);
int FontAscent(const Font* font);
// The glyph of a cp1251 byte; a face-less font gives an empty glyph of half the height.
Glyph FontGlyph(Font* font, BYTE character);

// Bytes of rendered glyphs held now: the kept ones and each live large font's buffer. The
// kept ones never pass the budget.
size_t FontGlyphBytes();
const size_t FontGlyphBudget = 32u << 20;
