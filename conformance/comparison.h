// The comparison of two conformance pictures, region by region (conformance/layout.h).
// Outside the text every pixel must be equal. In a text region the glyph box must be the same
// on both sides; the pixels that differ in it are counted and reported, since one side may
// smooth glyph edges and the other draw them crisp. The glyph box holds every pixel that is
// at least half ink: nearer the text colour (the region's commonest colour that is not one of
// its backdrop colours, those on its border) than the backdrop colour beneath it. Regions of
// the kind KNOWN hold a difference that is the reference's own: counted, reported, not failed.
// Used by compare_screens and its tests; header only, plain standard C++.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "conformance/layout.h"

namespace comparison {

const int Width = 800, Height = 600;
const uint32_t FileSize = 54 + Width * Height * 2;

struct Picture {
  std::vector<uint16_t> pixels;  // top row first
  uint16_t At(int x, int y) const { return pixels[(size_t)y * Width + x]; }
};

inline uint32_t Get(const unsigned char* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; i--) v = v << 8 | p[i];
  return v;
}

// A screenshot whose header is exactly the one the system writes: false, with the reason,
// for any other file.
inline bool ParsePicture(const std::vector<unsigned char>& data, Picture& picture, std::string& error) {
  struct Field {
    int offset, bytes;
    uint32_t value;
    const char* name;
  };
  static const Field Header[] = {
      {0, 2, 0x4D42, "bfType"},      {2, 4, FileSize, "bfSize"},    {6, 4, 0, "bfReserved"},
      {10, 4, 54, "bfOffBits"},      {14, 4, 40, "biSize"},         {18, 4, Width, "biWidth"},
      {22, 4, Height, "biHeight"},   {26, 2, 1, "biPlanes"},        {28, 2, 16, "biBitCount"},
      {30, 4, 0, "biCompression"},   {34, 4, FileSize - 54, "biSizeImage"}, {38, 4, 0, "biXPelsPerMeter"},
      {42, 4, 0, "biYPelsPerMeter"}, {46, 4, 0, "biClrUsed"},       {50, 4, 0, "biClrImportant"},
  };
  char text[96];
  if (data.size() != FileSize) {
    std::snprintf(text, sizeof text, "%zu bytes, not %u", data.size(), FileSize);
    error = text;
    return false;
  }
  for (const Field& field : Header) {
    uint32_t value = Get(&data[field.offset], field.bytes);
    if (value != field.value) {
      std::snprintf(text, sizeof text, "%s is %u, not %u", field.name, value, field.value);
      error = text;
      return false;
    }
  }
  picture.pixels.resize((size_t)Width * Height);
  for (int y = 0; y < Height; y++)
    for (int x = 0; x < Width; x++)
      picture.pixels[(size_t)y * Width + x] = (uint16_t)Get(&data[54 + ((Height - 1 - y) * Width + x) * 2], 2);
  return true;
}

inline bool Inside(const Region& r, int x, int y) {
  return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
  bool operator==(const Box& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
  std::string Text() const {
    if (right < left) return "no ink";
    char s[64];
    std::snprintf(s, sizeof s, "(%d,%d) %dx%d", left, top, right - left + 1, bottom - top + 1);
    return s;
  }
};

struct Rgb {
  int r, g, b;
};

// The file stores 16-bit pixels in the bitmap format's 5-5-5 layout.
inline Rgb RgbOf(uint16_t v) { return Rgb{(v >> 10) & 31, (v >> 5) & 31, v & 31}; }
inline int Dot(Rgb a, Rgb b) { return a.r * b.r + a.g * b.g + a.b * b.b; }
inline Rgb Minus(Rgb a, Rgb b) { return Rgb{a.r - b.r, a.g - b.g, a.b - b.b}; }

// The border of a region that lies on the screen's edge may carry ink of text cut there, so
// it gives no backdrop colours.
inline Box GlyphBox(const Picture& p, const Region& r) {
  std::set<uint16_t> backdrop;
  for (int x = r.x; x < r.x + r.width; x++) {
    if (r.y > 0) backdrop.insert(p.At(x, r.y));
    if (r.y + r.height < Height) backdrop.insert(p.At(x, r.y + r.height - 1));
  }
  for (int y = r.y; y < r.y + r.height; y++) {
    if (r.x > 0) backdrop.insert(p.At(r.x, y));
    if (r.x + r.width < Width) backdrop.insert(p.At(r.x + r.width - 1, y));
  }
  std::map<uint16_t, int> counts;
  for (int y = r.y; y < r.y + r.height; y++)
    for (int x = r.x; x < r.x + r.width; x++)
      if (!backdrop.count(p.At(x, y))) counts[p.At(x, y)]++;
  uint16_t text = 0;
  int most = 0;
  for (const auto& c : counts)
    if (c.second > most) text = c.first, most = c.second;
  Box box;
  box.left = Width;
  box.top = Height;
  bool ink = false;
  for (int y = r.y; y < r.y + r.height; y++)
    for (int x = r.x; x < r.x + r.width; x++) {
      uint16_t v = p.At(x, y);
      if (backdrop.count(v)) continue;
      // The backdrop colour nearest to this pixel is the one it was blended with.
      Rgb pixel = RgbOf(v), under{0, 0, 0};
      int best = 1 << 30;
      for (uint16_t b : backdrop) {
        Rgb d = Minus(pixel, RgbOf(b));
        if (Dot(d, d) < best) best = Dot(d, d), under = RgbOf(b);
      }
      Rgb full = Minus(RgbOf(text), under), part = Minus(pixel, under);
      if (2 * Dot(part, full) < Dot(full, full)) continue;
      ink = true;
      if (x < box.left) box.left = x;
      if (x > box.right) box.right = x;
      if (y < box.top) box.top = y;
      if (y > box.bottom) box.bottom = y;
    }
  return ink ? box : Box();
}

// False, with the reason, when a region leaves the screen or two regions overlap.
inline bool RegionsDisjoint(std::string& error) {
  for (int i = 0; i < REGION_COUNT; i++) {
    const Region& a = Regions[i];
    if (a.x < 0 || a.y < 0 || a.x + a.width > Width || a.y + a.height > Height) {
      error = std::string("region \"") + a.name + "\" leaves the screen";
      return false;
    }
    for (int j = i + 1; j < REGION_COUNT; j++) {
      const Region& b = Regions[j];
      if (a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height) {
        error = std::string("regions \"") + a.name + "\" and \"" + b.name + "\" overlap";
        return false;
      }
    }
  }
  return true;
}

struct Row {
  std::string name, kind;
  int pixels = 0, differ = 0;
  bool conforms = true;
  std::string result;
};

// One row for the scene (the pixels outside every region), then one per region.
inline std::vector<Row> Compare(const Picture& reference, const Picture& ours) {
  std::vector<Row> rows;
  Row scene;
  scene.name = "scene (outside the table)";
  scene.kind = "pixels";
  for (int y = 0; y < Height; y++)
    for (int x = 0; x < Width; x++) {
      bool inRegion = false;
      for (const Region& r : Regions) inRegion = inRegion || Inside(r, x, y);
      if (inRegion) continue;
      scene.pixels++;
      scene.differ += reference.At(x, y) != ours.At(x, y);
    }
  scene.conforms = scene.differ == 0;
  scene.result = scene.conforms ? "equal" : "DIFFERENT";
  rows.push_back(scene);

  for (const Region& r : Regions) {
    Row row;
    row.name = r.name;
    row.kind = r.kind == TEXT ? "text" : r.kind == KNOWN ? "known" : "pixels";
    row.pixels = r.width * r.height;
    int firstX = -1, firstY = -1;
    for (int y = r.y; y < r.y + r.height; y++)
      for (int x = r.x; x < r.x + r.width; x++)
        if (reference.At(x, y) != ours.At(x, y)) {
          if (!row.differ) firstX = x, firstY = y;
          row.differ++;
        }
    if (r.kind == KNOWN) {
      row.result = row.differ ? std::string("differs, the reference's own: ") + r.note : "equal";
    } else if (r.kind == PIXELS) {
      char s[96] = "equal";
      if (row.differ)
        std::snprintf(s, sizeof s, "DIFFERENT, first at (%d,%d): 0x%04X, ours 0x%04X", firstX, firstY,
                      reference.At(firstX, firstY), ours.At(firstX, firstY));
      row.result = s;
      row.conforms = row.differ == 0;
    } else {
      Box a = GlyphBox(reference, r), b = GlyphBox(ours, r);
      row.conforms = a == b;
      row.result = row.conforms ? "glyph box " + a.Text() + " on both"
                                : "GLYPH BOX DIFFERS: " + a.Text() + ", ours " + b.Text();
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace comparison
