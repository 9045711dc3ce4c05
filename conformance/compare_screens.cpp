// Compares the conformance pictures of two platforms region by region (conformance/layout.h).
// Outside the text every pixel must be equal. In a text region the glyph box must be the same
// on both sides; the pixels that differ in it are counted and reported, since one side may
// smooth glyph edges and the other draw them crisp. The glyph box holds every pixel that is
// at least half ink: nearer the text colour (the region's commonest colour that is not one of
// its backdrop colours, those on its border) than the backdrop colour beneath it. Regions of
// the kind KNOWN hold a difference that is the reference's own: counted, reported, not failed.
//
// Usage: compare_screens REFERENCE.bmp OURS.bmp [DIFFERENCES.bmp]
// Prints a table and exits 0 when the pictures conform, 1 when not, 2 on a bad file.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "conformance/layout.h"

namespace {

const int Width = 800, Height = 600;

struct Picture {
  std::vector<uint16_t> pixels;  // top row first
  uint16_t At(int x, int y) const { return pixels[y * Width + x]; }
};

uint32_t Get(const unsigned char* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; i--) v = v << 8 | p[i];
  return v;
}

// Reads a screenshot and checks that its header is exactly what the system writes.
bool ReadPicture(const char* path, Picture& picture) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return std::perror(path), false;
  std::vector<unsigned char> data;
  unsigned char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) data.insert(data.end(), buffer, buffer + n);
  std::fclose(f);
  struct Field {
    int offset, bytes;
    uint32_t value;
    const char* name;
  };
  static const Field Header[] = {
      {0, 2, 0x4D42, "bfType"},     {2, 4, 960054, "bfSize"},      {6, 4, 0, "bfReserved"},
      {10, 4, 54, "bfOffBits"},     {14, 4, 40, "biSize"},         {18, 4, Width, "biWidth"},
      {22, 4, Height, "biHeight"},  {26, 2, 1, "biPlanes"},        {28, 2, 16, "biBitCount"},
      {30, 4, 0, "biCompression"},  {34, 4, 960000, "biSizeImage"}, {38, 4, 0, "biXPelsPerMeter"},
      {42, 4, 0, "biYPelsPerMeter"}, {46, 4, 0, "biClrUsed"},      {50, 4, 0, "biClrImportant"},
  };
  if (data.size() != 960054) {
    std::fprintf(stderr, "%s: %zu bytes, not 960054\n", path, data.size());
    return false;
  }
  for (const Field& field : Header) {
    uint32_t value = Get(&data[field.offset], field.bytes);
    if (value != field.value) {
      std::fprintf(stderr, "%s: %s is %u, not %u\n", path, field.name, value, field.value);
      return false;
    }
  }
  picture.pixels.resize(Width * Height);
  for (int y = 0; y < Height; y++)
    for (int x = 0; x < Width; x++)
      picture.pixels[y * Width + x] = (uint16_t)Get(&data[54 + ((Height - 1 - y) * Width + x) * 2], 2);
  return true;
}

bool Inside(const Region& r, int x, int y) {
  return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
  int ink = 0;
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
Rgb RgbOf(uint16_t v) { return Rgb{(v >> 10) & 31, (v >> 5) & 31, v & 31}; }

int Dot(Rgb a, Rgb b) { return a.r * b.r + a.g * b.g + a.b * b.b; }
Rgb Minus(Rgb a, Rgb b) { return Rgb{a.r - b.r, a.g - b.g, a.b - b.b}; }

// The border of a region that lies on the screen's edge may carry ink of text cut there.
Box InkBox(const Picture& p, const Region& r) {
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
      box.ink++;
      if (x < box.left) box.left = x;
      if (x > box.right) box.right = x;
      if (y < box.top) box.top = y;
      if (y > box.bottom) box.bottom = y;
    }
  if (!box.ink) box = Box();
  return box;
}

bool RegionsDisjoint() {
  for (int i = 0; i < REGION_COUNT; i++) {
    const Region& a = Regions[i];
    if (a.x < 0 || a.y < 0 || a.x + a.width > Width || a.y + a.height > Height) {
      std::fprintf(stderr, "region \"%s\" leaves the screen\n", a.name);
      return false;
    }
    for (int j = i + 1; j < REGION_COUNT; j++) {
      const Region& b = Regions[j];
      if (a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height) {
        std::fprintf(stderr, "regions \"%s\" and \"%s\" overlap\n", a.name, b.name);
        return false;
      }
    }
  }
  return true;
}

// Equal pixels dimmed, differing ones red, as a 24-bit file.
void WriteDifferences(const char* path, const Picture& a, const Picture& b) {
  FILE* f = std::fopen(path, "wb");
  if (!f) return;
  const uint32_t rowBytes = Width * 3, size = 54 + rowBytes * Height;
  unsigned char header[54] = {'B', 'M'};
  auto put = [&](int offset, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) header[offset + i] = (unsigned char)(v >> (8 * i));
  };
  put(2, size, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, Width, 4);
  put(22, Height, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  put(34, rowBytes * Height, 4);
  std::fwrite(header, 1, sizeof header, f);
  std::vector<unsigned char> row(rowBytes);
  for (int y = Height - 1; y >= 0; y--) {
    for (int x = 0; x < Width; x++) {
      uint16_t v = a.At(x, y);
      unsigned char* p = &row[x * 3];
      if (v != b.At(x, y)) {
        p[0] = 0, p[1] = 0, p[2] = 255;
      } else {
        p[0] = (unsigned char)((v & 0x1F) << 1);
        p[1] = (unsigned char)(((v >> 5) & 0x3F));
        p[2] = (unsigned char)((v >> 11) << 1);
      }
    }
    std::fwrite(row.data(), 1, row.size(), f);
  }
  std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: compare_screens REFERENCE.bmp OURS.bmp [DIFFERENCES.bmp]\n");
    return 2;
  }
  if (!RegionsDisjoint()) return 2;
  Picture reference, ours;
  if (!ReadPicture(argv[1], reference) || !ReadPicture(argv[2], ours)) return 2;
  if (argc == 4) WriteDifferences(argv[3], reference, ours);

  bool conforms = true;
  std::printf("%-34s %-6s %7s %7s  %s\n", "region", "kind", "pixels", "differ", "result");
  int sceneCount = 0, sceneDiffer = 0;
  for (int y = 0; y < Height; y++)
    for (int x = 0; x < Width; x++) {
      bool inRegion = false;
      for (const Region& r : Regions) inRegion = inRegion || Inside(r, x, y);
      if (inRegion) continue;
      sceneCount++;
      sceneDiffer += reference.At(x, y) != ours.At(x, y);
    }
  std::printf("%-34s %-6s %7d %7d  %s\n", "scene (outside the table)", "pixels", sceneCount, sceneDiffer,
              sceneDiffer ? "DIFFERENT" : "equal");
  conforms = conforms && sceneDiffer == 0;

  for (const Region& r : Regions) {
    int differ = 0;
    int firstX = -1, firstY = -1;
    for (int y = r.y; y < r.y + r.height; y++)
      for (int x = r.x; x < r.x + r.width; x++)
        if (reference.At(x, y) != ours.At(x, y)) {
          if (!differ) firstX = x, firstY = y;
          differ++;
        }
    std::string result;
    if (r.kind == KNOWN) {
      result = differ ? std::string("differs, the reference's own: ") + r.note : "equal";
    } else if (r.kind == PIXELS) {
      char s[96] = "equal";
      if (differ)
        std::snprintf(s, sizeof s, "DIFFERENT, first at (%d,%d): 0x%04X, ours 0x%04X", firstX, firstY,
                      reference.At(firstX, firstY), ours.At(firstX, firstY));
      result = s;
      conforms = conforms && differ == 0;
    } else {
      Box a = InkBox(reference, r), b = InkBox(ours, r);
      if (a == b) {
        result = "glyph box " + a.Text() + " on both";
      } else {
        result = "GLYPH BOX DIFFERS: " + a.Text() + ", ours " + b.Text();
        conforms = false;
      }
    }
    std::printf("%-34s %-6s %7d %7d  %s\n", r.name, r.kind == TEXT ? "text" : r.kind == KNOWN ? "known" : "pixels", r.width * r.height,
                differ, result.c_str());
  }
  std::printf("%s\n", conforms ? "The pictures conform." : "The pictures DO NOT conform.");
  return conforms ? 0 : 1;
}
