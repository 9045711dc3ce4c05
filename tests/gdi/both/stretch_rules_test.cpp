// The platform's own rules for bitmaps, as measured on it with conformance_bitmaps (every
// file of the corpus, eight ways of drawing, 16 and 32 bits) and kept here as tables: how a
// bit field widens to 8 bits, what run-length escapes leave, what an index past the table
// shows, where a source rectangle lies in a top-down image, and what the transfer answers.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "surface_canvas.h"

namespace {

// An information header with its colour table or masks, and the pixel data.
struct Dib {
  Dib(int width, int height, int bits, DWORD compression, std::vector<DWORD> tableOrMasks, std::vector<BYTE> data)
      : info(40 + 4 * tableOrMasks.size(), 0), rows(std::move(data)) {
    BITMAPINFOHEADER& h = *reinterpret_cast<BITMAPINFOHEADER*>(info.data());
    h.biSize = 40;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = (WORD)bits;
    h.biCompression = compression;
    h.biSizeImage = (DWORD)rows.size();
    h.biClrUsed = compression == BI_BITFIELDS ? 0 : (DWORD)tableOrMasks.size();
    if (!tableOrMasks.empty()) memcpy(info.data() + 40, tableOrMasks.data(), 4 * tableOrMasks.size());
  }
  const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
  std::vector<BYTE> info;
  std::vector<BYTE> rows;
};

int Draw(SurfaceCanvas& c, const Dib& d, int xSrc, int ySrc, int w, int h, int destW, int destH) {
  return StretchDIBits(c.Dc(), 0, 0, destW, destH, xSrc, ySrc, w, h, d.rows.data(), d.Info(), DIB_RGB_COLORS, SRCCOPY);
}

// A field of `bits` bits holding `value`, widened: 8 bits or more keep their top 8; fewer are
// followed once by their own top bits.
struct FieldCase {
  int bits;
  DWORD value;
  DWORD widened;
};

const FieldCase FieldCases[] = {
    {1, 1, 0xC0},  {2, 3, 0xF0},  {2, 1, 0x50},     {3, 7, 0xFC},  {3, 1, 0x24},  {4, 15, 0xFF},
    {4, 1, 0x11},  {5, 31, 0xFF}, {5, 1, 0x08},     {5, 16, 0x84}, {6, 1, 0x04},  {6, 63, 0xFF},
    {9, 0x1FF, 0xFF}, {10, 0x201, 0x80}, {11, 0x7FF, 0xFF}, {16, 0xABCD, 0xAB},
};

TEST(StretchRules, BitFieldsWidenAsThePlatformWidensThem) {
  for (const FieldCase& f : FieldCases) {
    SCOPED_TRACE(f.bits);
    // Red takes the low `bits` bits of a 32-bit pixel, green the next 8, blue none.
    DWORD red = (DWORD)((1ull << f.bits) - 1), green = 0xFFu << f.bits;
    DWORD pixel = f.value | 0x5Au << f.bits;
    Dib d(1, 1, 32, BI_BITFIELDS, {red, green, 0}, {(BYTE)pixel, (BYTE)(pixel >> 8), (BYTE)(pixel >> 16), (BYTE)(pixel >> 24)});
    SurfaceCanvas t(1, 1, 32, 0xAB);
    ASSERT_EQ(Draw(t, d, 0, 0, 1, 1, 1, 1), 1);
    EXPECT_EQ(t.At(0, 0), f.widened << 16 | 0x5Au << 8);  // no byte above the colours
  }
}

// Run-length data of a 4 by 3 image, bottom row first. Colours: entry 0 'z', 1 'a', 2 'b',
// 3 'c'; an index past the table shows black, 'x'; 'k' is the canvas as it was.
struct RunLengthCase {
  const char* name;
  int bits;
  std::vector<BYTE> data;
  const char* direct;  // rows from the top: a transfer from the origin at the same size
  const char* other;   // every other transfer (here the three columns from x 1): what the
                       // data does not set has the colour of entry 0
};

const RunLengthCase RunLengthCases[] = {
    {"RunsAndEndsOfLine", 8, {2, 1, 0, 0, 4, 2, 0, 0, 1, 3, 0, 1}, "ckkk" "bbbb" "aakk", "zzz" "bbb" "azz"},
    {"DeltaSkipsRightAndUp", 8, {1, 1, 0, 2, 2, 1, 1, 2, 0, 1}, "kkkk" "kkkb" "akkk", "zzz" "zzb" "zzz"},
    {"LiteralRunWithItsPad", 8, {0, 3, 1, 2, 3, 0, 0, 1}, "kkkk" "kkkk" "abck", "zzz" "zzz" "bcz"},
    {"EndOfImageStopsEverything", 8, {4, 1, 0, 1, 4, 2}, "kkkk" "kkkk" "aaaa", "zzz" "zzz" "aaa"},
    {"RunsPastTheRowAreDropped", 8, {9, 2, 1, 1, 0, 1}, "kkkk" "kkkk" "bbbb", "zzz" "zzz" "bbb"},
    {"IndexPastTheTableIsBlack", 8, {2, 7, 0, 1}, "kkkk" "kkkk" "xxkk", "zzz" "zzz" "xzz"},
    // 4 bits: a run that ends inside a byte writes the byte's other pixel too (the run's next
    // nibble, or a literal run's pad nibble) without setting it: the direct transfer leaves
    // it, the others show it.
    {"FourBitRunEndingInsideAByte", 4, {3, 0x12, 0, 2, 1, 0, 0, 1}, "kkkk" "kkkk" "abak", "zzz" "zzz" "bab"},
    {"FourBitLiteralPadShows", 4, {0, 3, 0x12, 0x31, 0, 1}, "kkkk" "kkkk" "abck", "zzz" "zzz" "bca"},
};

TEST(StretchRules, RunLengthEscapesDrawAsOnThePlatform) {
  const DWORD colours[] = {0x800080, 0x0000FF, 0x00FF00, 0xFF0000};  // z a b c as RGBQUADs
  for (const RunLengthCase& r : RunLengthCases) {
    SCOPED_TRACE(r.name);
    Dib d(4, 3, r.bits, r.bits == 8 ? BI_RLE8 : BI_RLE4, {colours[0], colours[1], colours[2], colours[3]}, r.data);
    auto show = [&](SurfaceCanvas& t) {
      std::string s;
      for (int y = 0; y < 3; y++)
        for (int x = 0; x < 4; x++) {
          DWORD v = t.At(x, y);
          s += v == 0x77777777 ? 'k' : v == 0 ? 'x' : v == 0x800080 ? 'z' : v == 0x0000FF ? 'a' : v == 0x00FF00 ? 'b'
                                                                                          : v == 0xFF0000 ? 'c' : '?';
        }
      return s;
    };
    SurfaceCanvas direct(4, 3, 32, 0x77), other(4, 3, 32, 0x77);
    EXPECT_EQ(Draw(direct, d, 0, 0, 4, 3, 4, 3), 3);
    EXPECT_EQ(show(direct), r.direct);
    EXPECT_EQ(Draw(other, d, 1, 0, 3, 3, 3, 3), 3);  // the image's height, whatever was drawn
    std::string expected;  // the fourth column keeps the canvas
    for (int y = 0; y < 3; y++) expected += std::string(r.other + 3 * y, 3) + "k";
    EXPECT_EQ(show(other), expected);
  }
}

// A top-down image of one column, rows a b c d from the top: the source rectangle's rows.
struct TopDownCase {
  int ySrc, srcHeight, destHeight;
  const char* rows;
};

const TopDownCase TopDownCases[] = {
    {0, 2, 2, "ab"},    // from the origin at the same size: from the top
    {0, 2, 4, "ccdd"},  // every other transfer counts ySrc from the bottom
    {2, 2, 2, "ab"},
    {1, 2, 2, "bc"},
    {0, 4, 4, "abcd"},
};

TEST(StretchRules, TopDownSourceRectangles) {
  const DWORD colours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};
  Dib d(1, -4, 8, BI_RGB, {colours[0], colours[1], colours[2], colours[3]}, {0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0});
  for (const TopDownCase& c : TopDownCases) {
    SCOPED_TRACE(c.rows);
    SurfaceCanvas t(1, 4, 32, 0x77);
    EXPECT_EQ(Draw(t, d, 0, c.ySrc, 1, c.srcHeight, 1, c.destHeight), 4);
    std::string rows;
    for (int y = 0; y < c.destHeight; y++) {
      DWORD v = t.At(0, y);
      rows += v == 0x0000FF ? 'a' : v == 0x00FF00 ? 'b' : v == 0xFF0000 ? 'c' : v == 0xFFFFFF ? 'd' : '?';
    }
    EXPECT_EQ(rows, c.rows);
  }
}

// Depths and headers: 1 and 4 bits through their tables (an index past a table of one entry is
// black), and the 12-byte core header with its 3-byte entries.
TEST(StretchRules, SmallDepthsAndTheCoreHeader) {
  Dib one(8, 1, 1, BI_RGB, {0xFFFFFF}, {0xA5, 0, 0, 0});  // 1010 0101
  SurfaceCanvas t(8, 1, 32, 0x77);
  Draw(t, one, 0, 0, 8, 1, 8, 1);
  const DWORD expectOne[8] = {0, 0xFFFFFF, 0, 0xFFFFFF, 0xFFFFFF, 0, 0xFFFFFF, 0};
  for (int x = 0; x < 8; x++) EXPECT_EQ(t.At(x, 0), expectOne[x]) << x;

  Dib four(3, 1, 4, BI_RGB, {0x000001, 0x000002, 0x000003}, {0x21, 0x00, 0, 0});
  Draw(t, four, 0, 0, 3, 1, 3, 1);
  EXPECT_EQ(t.At(0, 0), 3u);
  EXPECT_EQ(t.At(1, 0), 2u);
  EXPECT_EQ(t.At(2, 0), 1u);

  // Core header: width and height in 16 bits, entries blue, green, red.
  std::vector<BYTE> core = {12, 0, 0, 0, 2, 0, 1, 0, 1, 0, 8, 0, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60};
  core.resize(12 + 256 * 3);  // the whole table of an 8-bit core image
  std::vector<BYTE> rows = {1, 0, 0, 0};
  SurfaceCanvas c(2, 1, 32, 0x77);
  EXPECT_EQ(StretchDIBits(c.Dc(), 0, 0, 2, 1, 0, 0, 2, 1, rows.data(), reinterpret_cast<const BITMAPINFO*>(core.data()),
                          DIB_RGB_COLORS, SRCCOPY),
            1);
  EXPECT_EQ(c.At(0, 0), 0x605040u);
  EXPECT_EQ(c.At(1, 0), 0x302010u);
}

}  // namespace

namespace {

// Scaling, along one axis of a line of pixels whose red (columns) or green (rows) is its own
// index: the source pixels a destination pixel shows, as measured. Enlarging takes the pixel
// under the destination pixel's centre, the one before where the centre falls on a border;
// shrinking combines with AND every source pixel whose centre falls in the destination pixel.
struct ScaleCase {
  int src, dst, at;
  std::vector<int> sources;
};

const ScaleCase ScaleCases[] = {
    {62, 127, 0, {0}},       {62, 127, 1, {0}},       {62, 127, 2, {1}},       {62, 127, 21, {10}},
    {62, 127, 22, {10}},     {62, 127, 63, {30}},     {62, 127, 64, {31}},     {127, 254, 5, {2}},
    {127, 62, 0, {0, 1}},    {127, 62, 11, {23, 24}}, {127, 62, 13, {27, 28}}, {127, 62, 15, {31, 32}},
    {127, 62, 30, {61, 62, 63}}, {127, 62, 31, {64, 65}}, {64, 48, 0, {0}},        {64, 48, 1, {1, 2}},     {64, 48, 2, {3}},
    {64, 48, 4, {5, 6}},     {64, 32, 7, {14, 15}},   {5, 5, 4, {4}},
};

TEST(StretchRules, ScalingTakesOrCombinesSourcePixelsAsThePlatformDoes) {
  for (bool rows : {false, true}) {
    for (const ScaleCase& c : ScaleCases) {
      SCOPED_TRACE(std::string(rows ? "rows " : "columns ") + std::to_string(c.src) + " to " + std::to_string(c.dst) +
                   " at " + std::to_string(c.at));
      // A 24-bit line, bottom-up when it is a column: blue 0x40, the index in red or green.
      std::vector<BYTE> data;
      for (int i = 0; i < c.src; i++) {
        int stored = rows ? c.src - 1 - i : i;
        data.push_back(0x40), data.push_back(rows ? (BYTE)stored : 0), data.push_back(rows ? 0 : (BYTE)stored);
        if (rows) data.push_back(0);  // each row of one pixel is padded to 4 bytes
      }
      data.resize((data.size() + 3) & ~(size_t)3, 0);
      Dib d(rows ? 1 : c.src, rows ? c.src : 1, 24, BI_RGB, {}, data);
      SurfaceCanvas t(rows ? 1 : c.dst, rows ? c.dst : 1, 32, 0x77);
      Draw(t, d, 0, 0, rows ? 1 : c.src, rows ? c.src : 1, rows ? 1 : c.dst, rows ? c.dst : 1);
      DWORD expected = 0xFFFFFFFF;
      for (int s : c.sources) expected &= rows ? 0x40u | (DWORD)s << 8 : 0x40u | (DWORD)s << 16;
      EXPECT_EQ(t.At(rows ? 0 : c.at, rows ? c.at : 0), expected);
    }
  }
}

}  // namespace
