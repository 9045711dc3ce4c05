// The fonts' side of the drawing service's state: FreeType, the faces found through fontconfig,
// the faces and glyphs of the usual heights kept for the whole run, and the live fonts.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gdi/fonts.h"
#include "shared/handle_table.h"

struct StoredGlyph {
  bool ready = false;
  Glyph glyph = {};
  std::vector<BYTE> coverage;
};

struct SizedFace {
  FT_Face face = nullptr;
  int cellHeight = 0;
  int ascent = 0;
  bool kept = false;        // in the cache for the whole run; else its font's own
  StoredGlyph glyphs[256];  // kept faces only
  StoredGlyph drawn;        // a font's own face: the glyph rendered last
  ~SizedFace();
};

// FreeType's library, opened at the first face and closed with the state.
struct FreeTypeLibrary {
  FT_Library library = nullptr;
  bool tried = false;
  ~FreeTypeLibrary();
};

// fontconfig is ended with the state once it was used, so that a leak checker sees only real leaks.
struct FontconfigUse {
  bool used = false;
  ~FontconfigUse();
};

struct FontCache {
  // Declared in the order they are made: members are destroyed the other way round, the
  // fonts before the faces they use and the faces before the library.
  FontconfigUse fontconfig;
  FreeTypeLibrary freeType;
  std::map<std::string, std::string> files;                 // face request -> file ("" when none)
  std::map<std::string, std::unique_ptr<SizedFace>> faces;  // file and height -> kept face (NULL: none)
  HandleTable<Font, HFONT> fonts{0x00F00010, 4};            // live fonts, the stock font among them
  HFONT defaultFont = nullptr;
  size_t glyphBytes = 0;  // coverage of the glyphs of kept faces
  bool failureTold = false;  // a face that could not be had was reported (once a run)
};
