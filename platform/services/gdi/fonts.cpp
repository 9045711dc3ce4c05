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

#include <math.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "win32/code_page.h"

struct StoredGlyph {
  bool ready;
  Glyph glyph;
  std::vector<BYTE> coverage;
};

struct SizedFace {
  FT_Face face;
  int cellHeight;
  int ascent;
  bool kept;                // in the cache for the whole run; else the font's own
  StoredGlyph glyphs[256];  // kept faces only
  StoredGlyph drawn;        // a font's own face: the glyph rendered last
};

namespace {

struct FontCache {
  FT_Library library = NULL;
  bool tried = false;
  bool fontconfigUsed = false;
  std::map<std::string, std::string> files;    // face request -> file ("" when none)
  std::map<std::string, SizedFace*> faces;     // file and height -> sized face (kept heights)
  std::vector<Font*> fonts;                    // live fonts made by CreateFontA
  size_t glyphBytes = 0;                       // coverage of the glyphs of kept faces
  ~FontCache();
};
FontCache Cache;

void FreeFace(SizedFace* sized) {
  if (sized == NULL) return;  // a height no face could be sized for
  if (sized->face) FT_Done_Face(sized->face);
  delete sized;
}

void FreeFont(Font* font) {
  if (font->face && !font->face->kept) FreeFace(font->face);
  delete font;
}

FontCache::~FontCache() {
  for (Font* f : fonts) FreeFont(f);
  for (auto& entry : faces) FreeFace(entry.second);
  if (library) FT_Done_FreeType(library);
#ifndef __EMSCRIPTEN__
  if (fontconfigUsed) FcFini();  // so that a leak checker sees only real leaks
#endif
}

FT_Library Library() {
  if (!Cache.tried) {
    Cache.tried = true;
    if (FT_Init_FreeType(&Cache.library) != 0) Cache.library = NULL;
  }
  return Cache.library;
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

std::string FindFile(const std::string& family, int weight, bool italic) {
  std::string key = family + "|" + std::to_string(weight) + "|" + (italic ? "i" : "r");
  auto known = Cache.files.find(key);
  if (known != Cache.files.end()) return known->second;
  std::string file;
#ifdef __EMSCRIPTEN__
  // The page has no font lookup: it preloads Liberation Sans, the face found natively for
  // Arial, in its four styles (web/web.cmake).
  static const char* const PageFaces[2][2] = {
      {"/fonts/LiberationSans-Regular.ttf", "/fonts/LiberationSans-Italic.ttf"},
      {"/fonts/LiberationSans-Bold.ttf", "/fonts/LiberationSans-BoldItalic.ttf"}};
  (void)family;
  file = PageFaces[weight >= FW_SEMIBOLD][italic];
#else
  if (FcInit()) {
    Cache.fontconfigUsed = true;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    int fcWeight = weight >= FW_BOLD ? FC_WEIGHT_BOLD : weight >= FW_SEMIBOLD ? FC_WEIGHT_DEMIBOLD : FC_WEIGHT_REGULAR;
    FcPatternAddInteger(pattern, FC_WEIGHT, fcWeight);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(NULL, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(NULL, pattern, &result);
    FcChar8* path = NULL;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
      file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
  }
#endif
  Cache.files[key] = file;
  return file;
}

// Glyphs taller than the largest display are not rendered: one alone would take hundreds of
// megabytes (its text draws nothing but moves on).
const double LargestEm = 4096;

// Sizes the face so that ascent plus descent (the cell) is the asked height, as the
// platform measures a positive font height; a negative one is the em height.
SizedFace* OpenFace(const std::string& file, int height) {
  SizedFace* sized = NULL;
  FT_Face face = NULL;
  if (!file.empty() && Library() && FT_New_Face(Library(), file.c_str(), 0, &face) == 0) {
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
    if (em <= LargestEm && FT_Set_Char_Size(face, 0, (FT_F26Dot6)lround(em * 64), 72, 72) == 0) {
      sized = new SizedFace();
      sized->face = face;
      sized->cellHeight = (int)lround(cell);
      sized->ascent = (int)lround(cell * ascender / (ascender + descender));
    } else {
      FT_Done_Face(face);
    }
  }
  return sized;
}

// Faces of heights up to this many pixels, and their glyphs, are kept for the whole run.
const int LargestKeptHeight = 256;

SizedFace* FaceOf(const std::string& file, int height) {
  if (height < -LargestKeptHeight || height > LargestKeptHeight) return OpenFace(file, height);
  std::string key = file + "|" + std::to_string(height);
  auto known = Cache.faces.find(key);
  if (known != Cache.faces.end()) return known->second;
  SizedFace* sized = OpenFace(file, height);
  if (sized) sized->kept = true;
  Cache.faces[key] = sized;
  return sized;
}

// Kept glyphs past the budget are all dropped but the one just rendered, and rendered again
// when next drawn: only a run through many large heights comes to that.
void KeepWithinBudget(StoredGlyph* rendered) {
  size_t bytes = rendered->coverage.size();
  if (Cache.glyphBytes + bytes > FontGlyphBudget) {
    for (auto& entry : Cache.faces)
      if (entry.second)
        for (StoredGlyph& stored : entry.second->glyphs)
          if (stored.ready && &stored != rendered) {
            stored.ready = false;
            std::vector<BYTE>().swap(stored.coverage);
          }
    Cache.glyphBytes = 0;
  }
  Cache.glyphBytes += bytes;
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

void Render(SizedFace* sized, BYTE character, StoredGlyph* out) {
  out->ready = true;
  out->glyph = Glyph{0, 0, 0, 0, 0, NULL};
  FT_Face face = sized->face;
  FT_UInt index = FT_Get_Char_Index(face, (FT_ULong)CodePointOf(character));
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) return;
  out->glyph.advance = (int)((face->glyph->advance.x + 32) >> 6);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return;
  int width = (int)bitmap.width, rows = (int)bitmap.rows;
  out->coverage.resize((size_t)width * rows);
  for (int y = 0; y < rows; y++)
    memcpy(&out->coverage[(size_t)y * width], bitmap.buffer + (ptrdiff_t)y * bitmap.pitch, (size_t)width);
  out->glyph.left = face->glyph->bitmap_left;
  out->glyph.top = face->glyph->bitmap_top;
  out->glyph.width = width;
  out->glyph.height = rows;
  out->glyph.coverage = out->coverage.data();
}

Font* MakeFont(int height, int weight, bool italic, const char* faceName) {
  Font* font = new Font{height, weight, italic, NULL};
  if (height == 0) height = 16;
  font->face = FaceOf(FindFile(FamilyOf(faceName), weight, italic), height);
  return font;
}

}  // namespace

Font* DefaultFont() {
  static Font* font = MakeFont(16, FW_BOLD, false, "Sans");
  static struct Owner {
    ~Owner() { FreeFont(font); }
  } owner;
  return font;
}

Font* FontOf(HGDIOBJ object) {
  if (object == NULL) return NULL;
  Font* font = static_cast<Font*>(object);
  if (font == DefaultFont()) return font;
  return std::find(Cache.fonts.begin(), Cache.fonts.end(), font) != Cache.fonts.end() ? font : NULL;
}

size_t FontGlyphBytes() {
  size_t bytes = Cache.glyphBytes;
  for (const Font* font : Cache.fonts)
    if (font->face && !font->face->kept) bytes += font->face->drawn.coverage.capacity();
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
  Font* font = MakeFont(height, weight == FW_DONTCARE ? FW_NORMAL : weight, italic != 0, faceName);
  Cache.fonts.push_back(font);
  return reinterpret_cast<HFONT>(font);
}

BOOL DeleteObject(HGDIOBJ object) {
  if (object == NULL) return FALSE;
  Font* font = FontOf(object);
  if (font == NULL || font == DefaultFont()) return TRUE;  // stock objects stay
  ForgetFontInContexts(font);
  Cache.fonts.erase(std::find(Cache.fonts.begin(), Cache.fonts.end(), font));
  FreeFont(font);
  return TRUE;
}
