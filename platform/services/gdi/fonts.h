// Fonts: faces found through fontconfig, glyphs rendered by FreeType; those of the usual
// heights once and kept, larger ones each time they are drawn.
#pragma once

#include <stddef.h>

#include <memory>

#include "gdi/gdi.h"

struct Glyph {
  int left;     // from the pen position to the first column
  int top;      // from the baseline up to the first row
  int width;
  int height;
  int advance;  // pen step in pixels
  const BYTE* coverage;  // width x height, 0..255
};

struct SizedFace;

struct Font {
  int height;  // as asked: positive the cell height, negative the em height
  int weight;
  bool italic;
  SizedFace* face;  // NULL when no face could be had: text then takes space but shows no glyphs
  std::unique_ptr<SizedFace> own;  // a face of a height too large to keep: the font's alone
  HFONT handle;
  bool stock;  // the default font: never deleted
  ~Font();
};

// The font behind a handle (live fonts only), or NULL.
Font* FontOf(HGDIOBJ object);
// What a context uses when no font is selected; NULL only when there is no memory to make it.
Font* DefaultFont();

int FontCellHeight(const Font* font);
int FontAscent(const Font* font);
// The glyph of a cp1251 byte; a face-less font gives an empty glyph of half the height.
Glyph FontGlyph(Font* font, BYTE character);

// Bytes of rendered glyphs held now: the kept ones and each live large font's buffer. The
// kept ones never pass the budget.
size_t FontGlyphBytes();
const size_t FontGlyphBudget = 32u << 20;

// A font selected into a context is taken out of it when deleted.
void ForgetFontInContexts(Font* font);
