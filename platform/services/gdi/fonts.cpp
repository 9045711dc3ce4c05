// Fonts. Game code creates and deletes its font around every line of text, so faces and
// rendered glyphs of the usual heights are kept here for the whole run: a font costs a
// lookup, a line a few copies. Larger heights would keep megabytes a glyph: their face
// belongs to the font alone, renders each glyph into one buffer when it is drawn, and goes
// with the font. The kept glyphs stay within a byte budget.
#include "gdi/fonts.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gdi/font_cache.h"
#include "gdi/gdi_state.h"
#include "win32/host_translation.h"
#include "shared/no_throw.h"

SizedFace::~SizedFace() {
  if (face) FT_Done_Face(face);
}

FreeTypeLibrary::~FreeTypeLibrary() {
  if (library) FT_Done_FreeType(library);
}

FontconfigUse::~FontconfigUse() {
#ifndef __EMSCRIPTEN__
  if (used) FcFini();
#endif
}

Font::~Font() = default;

namespace {

FontCache& Cache() { return Gdi().fonts; }

FT_Library Library() {
  FreeTypeLibrary& freeType = Cache().freeType;
  if (!freeType.tried) {
    freeType.tried = true;
    if (FT_Init_FreeType(&freeType.library) != 0) freeType.library = NULL;
  }
  return freeType.library;
}

// "Arial Cyr" and its kind name a face by script on the real platform; the family is "Arial".
std::string FamilyOf(const char* faceName) {
  std::string family = faceName ? faceName : "";
  static const char* const Scripts[] = {" Cyr", " CE", " Baltic", " Greek", " Tur"};
  for (const char* script : Scripts) {
    size_t n = strlen(script);
    if (family.size() > n && family.compare(family.size() - n, n, script) == 0) family.resize(family.size() - n);
  }
  return family.empty() ? "Sans" : family;
}

#ifndef __EMSCRIPTEN__
// fontconfig's patterns, given back however the lookup ends.
struct PatternHolder {
  FcPattern* pattern;
  ~PatternHolder() {
    if (pattern) FcPatternDestroy(pattern);
  }
};
#endif

std::string FindFile(const std::string& family, int weight, bool italic) {
  std::string key = family + "|" + std::to_string(weight) + "|" + (italic ? "i" : "r");
  std::map<std::string, std::string>& files = Cache().files;
  auto known = files.find(key);
  if (known != files.end()) return known->second;
  std::string file;
#ifdef __EMSCRIPTEN__
  // The page has no font lookup: it preloads Liberation Sans, the face found natively for
  // Arial, in its four styles (web/web.cmake).
  static const char* const PageFaces[2][2] = {
      {"/fonts/LiberationSans-Regular.ttf", "/fonts/LiberationSans-Italic.ttf"},
      {"/fonts/LiberationSans-Bold.ttf", "/fonts/LiberationSans-BoldItalic.ttf"}};
  file = PageFaces[weight >= FW_SEMIBOLD][italic];
#else
  if (FcInit()) {
    Cache().fontconfig.used = true;
    PatternHolder pattern{FcPatternCreate()};
    FcPatternAddString(pattern.pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    int fcWeight = weight >= FW_BOLD ? FC_WEIGHT_BOLD : weight >= FW_SEMIBOLD ? FC_WEIGHT_DEMIBOLD : FC_WEIGHT_REGULAR;
    FcPatternAddInteger(pattern.pattern, FC_WEIGHT, fcWeight);
    FcPatternAddInteger(pattern.pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(NULL, pattern.pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern.pattern);
    FcResult result;
    PatternHolder match{FcFontMatch(NULL, pattern.pattern, &result)};
    FcChar8* path = NULL;
    if (match.pattern && FcPatternGetString(match.pattern, FC_FILE, 0, &path) == FcResultMatch && path)
      file = reinterpret_cast<const char*>(path);
  }
#endif
  files.emplace(key, file);  // whole or not at all: a failed copy leaves no empty entry
  return file;
}

// Glyphs taller than the largest display are not rendered: one alone would take hundreds of
// megabytes (its text draws nothing but moves on).
const double LargestEm = 4096;

// Text that cannot be drawn for want of a face says so once, on stderr, instead of leaving
// a program's text out without a word.
void TellFontFailure(const std::string& file, const char* why) {
  FontCache& cache = Cache();
  if (cache.failureTold) return;
  cache.failureTold = true;
  if (file.empty())
    fprintf(stderr, "text is not drawn: no font file was found (%s)\n", why);
  else
    fprintf(stderr, "text is not drawn: the font %s could not be opened (%s)\n", file.c_str(), why);
}

// Sizes the face so that ascent plus descent (the cell) is the asked height, as the
// platform measures a positive font height; a negative one is the em height.
std::unique_ptr<SizedFace> OpenFace(const std::string& file, int height) {
  if (file.empty()) {
    TellFontFailure(file, "fontconfig found none");
    return nullptr;
  }
  if (Library() == NULL) {
    TellFontFailure(file, "FreeType could not start");
    return nullptr;
  }
  auto sized = std::make_unique<SizedFace>();
  if (FT_Error error = FT_New_Face(Library(), file.c_str(), 0, &sized->face)) {
    sized->face = NULL;
    TellFontFailure(file, error == FT_Err_Cannot_Open_Resource ? strerror(errno) : "not a font FreeType reads");
    return nullptr;
  }
  FT_Face face = sized->face;
  double ascender = face->ascender, descender = -face->descender;
  if (TT_OS2* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
    if (os2->usWinAscent + os2->usWinDescent > 0) {
      ascender = os2->usWinAscent;
      descender = os2->usWinDescent;
    }
  }
  double units = face->units_per_EM > 0 ? face->units_per_EM : 2048;
  if (ascender + descender <= 0) ascender = units, descender = 0;
  double em, cell;
  if (height > 0) {
    cell = height;
    em = height * units / (ascender + descender);
  } else {
    em = -(double)height;
    cell = em * (ascender + descender) / units;
  }
  if (em > LargestEm || FT_Set_Char_Size(face, 0, (FT_F26Dot6)lround(em * 64), 72, 72) != 0) return nullptr;
  sized->cellHeight = (int)lround(cell);
  sized->ascent = (int)lround(cell * ascender / (ascender + descender));
  return sized;
}

// Faces of heights up to this many pixels, and their glyphs, are kept for the whole run.
const int LargestKeptHeight = 256;

// The kept face of a file and height (NULL when none could be had), found or opened.
SizedFace* KeptFace(const std::string& file, int height) {
  std::string key = file + "|" + std::to_string(height);
  std::map<std::string, std::unique_ptr<SizedFace>>& faces = Cache().faces;
  auto known = faces.find(key);
  if (known != faces.end()) return known->second.get();
  std::unique_ptr<SizedFace> face = OpenFace(file, height);
  if (face) face->kept = true;
  SizedFace* opened = face.get();
  faces.emplace(key, std::move(face));  // NULL too: a height no face could be sized for
  return opened;
}

// Kept glyphs past the budget are all dropped but the one just rendered, and rendered again
// when next drawn: only a run through many large heights comes to that.
void KeepWithinBudget(StoredGlyph* rendered) {
  FontCache& cache = Cache();
  size_t bytes = rendered->coverage.size();
  if (cache.glyphBytes + bytes > FontGlyphBudget) {
    for (auto& entry : cache.faces)
      if (entry.second)
        for (StoredGlyph& stored : entry.second->glyphs)
          if (stored.ready && &stored != rendered) {
            stored.ready = false;
            std::vector<BYTE>().swap(stored.coverage);
          }
    cache.glyphBytes = 0;
  }
  cache.glyphBytes += bytes;
}

long CodePointOf(BYTE character) {
  char text[2] = {(char)character, 0};
  std::string utf8 = Cp1251ToUtf8(text);
  const unsigned char* s = reinterpret_cast<const unsigned char*>(utf8.c_str());
  if (s[0] < 0x80) return s[0];
  if ((s[0] & 0xE0) == 0xC0) return (long)(s[0] & 0x1F) << 6 | (s[1] & 0x3F);
  if ((s[0] & 0xF0) == 0xE0) return (long)(s[0] & 0x0F) << 12 | (long)(s[1] & 0x3F) << 6 | (s[2] & 0x3F);
  return 0;
}

// Renders into `out`; a glyph the face cannot load or render has no pixels. `ready` is the
// caller's to set, once this has returned (an allocation that fails leaves the glyph unmade).
void Render(SizedFace* sized, BYTE character, StoredGlyph* out) {
  out->glyph = Glyph{0, 0, 0, 0, 0, NULL};
  out->coverage.clear();
  FT_Face face = sized->face;
  FT_UInt index = FT_Get_Char_Index(face, (FT_ULong)CodePointOf(character));
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) return;
  int advance = (int)((face->glyph->advance.x + 32) >> 6);
  out->glyph.advance = advance;
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return;
  int width = (int)bitmap.width, rows = (int)bitmap.rows;
  out->coverage.resize((size_t)width * rows);
  for (int y = 0; y < rows; y++)
    memcpy(&out->coverage[(size_t)y * width], bitmap.buffer + (ptrdiff_t)y * bitmap.pitch, (size_t)width);
  out->glyph = Glyph{face->glyph->bitmap_left, face->glyph->bitmap_top, width, rows, advance, out->coverage.data()};
}

// A new font in the table; may throw std::bad_alloc, leaving nothing behind.
Font* AddFont(int height, int weight, bool italic, const char* faceName, bool stock) {
  auto font = std::make_unique<Font>();
  font->height = height;
  font->weight = weight;
  font->italic = italic;
  font->stock = stock;
  if (height == 0) height = 16;
  std::string file = FindFile(FamilyOf(faceName), weight, italic);
  if (height < -LargestKeptHeight || height > LargestKeptHeight) {
    font->own = OpenFace(file, height);
    font->face = font->own.get();
  } else {
    font->face = KeptFace(file, height);
  }
  Font* made = font.get();
  made->handle = Cache().fonts.Add(std::move(font));
  return made;
}

}  // namespace

Font* DefaultFont() {
  FontCache& cache = Cache();
  if (Font* font = cache.fonts.Find(cache.defaultFont)) return font;
  return NoThrow<Font*>(NULL, [&] {
    Font* font = AddFont(16, FW_BOLD, false, "Sans", true);
    cache.defaultFont = font->handle;
    return font;
  });
}

Font* FindFont(HGDIOBJ object) { return Cache().fonts.Find(static_cast<HFONT>(object)); }

size_t FontGlyphBytes() {
  FontCache& cache = Cache();
  size_t bytes = cache.glyphBytes;
  cache.fonts.ForEach([&bytes](const Font* font) {
    if (font->own) bytes += font->own->drawn.coverage.capacity();
  });
  return bytes;
}

int FontCellHeight(const Font* font) {
  if (font->face) return font->face->cellHeight;
  if (font->height == 0) return 16;
  return font->height > 0 ? font->height : (int)std::min(-(long long)font->height, 2147483647ll);
}

int FontAscent(const Font* font) {
  return font->face ? font->face->ascent : (int)((long long)FontCellHeight(font) * 4 / 5);
}

Glyph FontGlyph(Font* font, BYTE character) {
  SizedFace* sized = font->face;
  if (sized == NULL) return Glyph{0, 0, 0, 0, std::max(1, FontCellHeight(font) / 2), NULL};
  if (!sized->kept) {
    Render(sized, character, &sized->drawn);
    return sized->drawn.glyph;
  }
  StoredGlyph& stored = sized->glyphs[character];
  if (!stored.ready) {
    Render(sized, character, &stored);
    stored.ready = true;
    KeepWithinBudget(&stored);
  }
  return stored.glyph;
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCSTR faceName) {
  // Widths, angles, lines, sets and precisions are not needed by the system: the face, its
  // height and its weight are what it asks for.
  (void)width, (void)escapement, (void)orientation, (void)underline, (void)strikeOut, (void)charSet;
  (void)outPrecision, (void)clipPrecision, (void)quality, (void)pitchAndFamily;
  return NoThrow<HFONT>(NULL, [&] {
    return AddFont(height, weight == FW_DONTCARE ? FW_NORMAL : weight, italic != 0, faceName, false)->handle;
  });
}

BOOL DeleteObject(HGDIOBJ object) {
  if (object == NULL) return FALSE;
  Font* font = FindFont(object);
  if (font == NULL || font->stock) return TRUE;  // stock objects stay
  ForgetFontInContexts(font);
  Cache().fonts.Remove(font->handle);
  return TRUE;
}
