// What stands behind the drawing service's handles: the device contexts over pixel buffers
// (surfaces and the message box hand them out), the fonts, and the stock objects. Contexts and
// fonts are numbered handles in the service's tables; a handle that names no live object finds
// nothing.
#pragma once

#include <memory>

#include "gdi/gdi.h"
#include "pixels/pixel_buffer.h"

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

struct DeviceContext {
  PixelBuffer buffer;
  COLORREF background;
  COLORREF text;
  int backgroundMode;
  Font* font;  // NULL: the default font
};

// GetStockObject's handles: fixed addresses, never deleted; nothing draws with them.
struct StockObject {
  int kind;
};

// A context that draws into the buffer until it is deleted; NULL when there is no memory for it.
HDC CreateBufferContext(const PixelBuffer& buffer);
void DeleteBufferContext(HDC dc);

// The live context or font of a handle, or NULL for anything else.
DeviceContext* FindContext(HDC dc);
Font* FindFont(HGDIOBJ object);
// What a context uses when no font is selected; NULL only when there is no memory to make it.
Font* DefaultFont();
// A font selected into a context is taken out of it when deleted.
void ForgetFontInContexts(Font* font);
