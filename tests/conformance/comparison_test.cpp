// The comparison of conformance pictures: it must catch every difference outside the text,
// a text that inks another box, and a file that is not the screenshot the system writes.
#include "conformance/comparison.h"

#include <gtest/gtest.h>

namespace {

using comparison::Picture;

const uint16_t Scene = 0x0421, Backdrop = 0x14A6, Ink = 0x7FE5;

// Paints the regions of the layout with Backdrop and the rest with Scene, row by row from the top.
// It writes without bounds checks, so it depends on the regions lying within the picture.
Picture Filled() {
  Picture p;
  p.pixels.assign((size_t)comparison::Width * comparison::Height, Scene);
  for (const Region& r : Regions)
    for (int y = r.y; y < r.y + r.height; y++)
      for (int x = r.x; x < r.x + r.width; x++) p.pixels[(size_t)y * comparison::Width + x] = Backdrop;
  return p;
}

// No bounds check: x and y must lie inside the picture.
void Put(Picture& p, int x, int y, uint16_t v) { p.pixels[(size_t)y * comparison::Width + x] = v; }

// A 20 by 10 block of ink inside the region, 5 pixels in from its corner.
void Glyphs(Picture& p, RegionId id) {
  const Region& r = Regions[id];
  // Covers columns 5 to 24 and rows 5 to 14 of the region. For R_TEXT_16, whose corner is at
  // (270,240), that gives the box (275,245) 20x10 expected below.
  for (int y = 0; y < 10; y++)
    for (int x = 0; x < 20; x++) Put(p, r.x + 5 + x, r.y + 5 + y, Ink);
}

// Row 0 stands for the scene outside the regions, so a region's row is one past its id.
const comparison::Row& RowOf(const std::vector<comparison::Row>& rows, RegionId id) { return rows[1 + id]; }

// Also true for an empty list, which is why the equal-pictures test checks the number of rows as
// well.
bool AllConform(const std::vector<comparison::Row>& rows) {
  for (const comparison::Row& row : rows)
    if (!row.conforms) return false;
  return true;
}

TEST(Comparison, TheLayoutsRegionsLieOnTheScreenApart) {
  std::string error;
  EXPECT_TRUE(comparison::RegionsDisjoint(error)) << error;
}

TEST(Comparison, EqualPicturesConform) {
  Picture a = Filled();
  Glyphs(a, R_TEXT_16);
  auto rows = comparison::Compare(a, a);
  EXPECT_TRUE(AllConform(rows));
  EXPECT_EQ(rows.size(), (size_t)REGION_COUNT + 1);
  EXPECT_EQ(RowOf(rows, R_TEXT_16).result, "glyph box (275,245) 20x10 on both");
}

TEST(Comparison, OnePixelOutsideTheTextFails) {
  struct Case {
    int x, y;
    int row;  // 0 the scene, else 1 + the region
  };
  const Region& fills = Regions[R_FILLS];
  const Case cases[] = {
      {0, 0, 0}, {5, 500, 0}, {799, 599, 1 + R_BOTTOM_RIGHT_SPRITES}, {fills.x + 3, fills.y + 4, 1 + R_FILLS}};
  for (const Case& k : cases) {
    Picture a = Filled(), b = Filled();
    Put(b, k.x, k.y, 0x0422);  // one bit of one pixel
    auto rows = comparison::Compare(a, b);
    EXPECT_FALSE(AllConform(rows)) << k.x << "," << k.y;
    // The failure must land in the row that owns the pixel, with a count of exactly one; a failure
    // somewhere in the list would not be enough.
    EXPECT_FALSE(rows[k.row].conforms);
    EXPECT_EQ(rows[k.row].differ, 1);
  }
}

TEST(Comparison, SmoothedEdgesInsideTheSameGlyphBoxConform) {
  Picture a = Filled(), b = Filled();
  Glyphs(a, R_TEXT_16);
  Glyphs(b, R_TEXT_16);
  const Region& r = Regions[R_TEXT_16];
  // Column 4 is just left of the block, which starts at column 5. Counted as ink, this pixel would
  // move the box to (274,245) and make it 21 wide.
  Put(a, r.x + 4, r.y + 8, 0x2A27);   // a faint edge pixel, nearer the backdrop: no ink
  Put(a, r.x + 10, r.y + 9, 0x5B26);  // a smoothed pixel within the box
  auto rows = comparison::Compare(a, b);
  EXPECT_TRUE(RowOf(rows, R_TEXT_16).conforms) << RowOf(rows, R_TEXT_16).result;
  // Both pixels are still counted as different; in a text region it is the glyph box that decides
  // whether the row conforms.
  EXPECT_EQ(RowOf(rows, R_TEXT_16).differ, 2);
  EXPECT_TRUE(AllConform(rows));
}

TEST(Comparison, AGlyphBoxOnePixelWiderFails) {
  Picture a = Filled(), b = Filled();
  Glyphs(a, R_TEXT_16);
  Glyphs(b, R_TEXT_16);
  const Region& r = Regions[R_TEXT_16];
  // The block ends at column 24, so ink in column 25 widens the box from 20 to 21. Row 7 is within
  // the block, so the height stays 10.
  Put(b, r.x + 25, r.y + 7, 0x6F85);  // more than half ink, just right of the block
  auto rows = comparison::Compare(a, b);
  EXPECT_FALSE(RowOf(rows, R_TEXT_16).conforms);
  // The first box comes from the first argument of Compare and "ours" from the second, so the
  // order of the arguments matters.
  EXPECT_EQ(RowOf(rows, R_TEXT_16).result, "GLYPH BOX DIFFERS: (275,245) 20x10, ours (275,245) 21x10");
}

TEST(Comparison, TheReferencesOwnDifferenceIsReportedNotFailed) {
  Picture a = Filled(), b = Filled();
  const Region& r = Regions[R_STRETCH_UNEVEN];
  Put(b, r.x + 1, r.y + 1, Ink);
  auto rows = comparison::Compare(a, b);
  // This region's differences are counted and explained in the result text, but do not fail the
  // row.
  EXPECT_TRUE(AllConform(rows));
  EXPECT_EQ(RowOf(rows, R_STRETCH_UNEVEN).differ, 1);
  EXPECT_NE(RowOf(rows, R_STRETCH_UNEVEN).result.find("the reference's own"), std::string::npos);
}

// Builds the 16-bit BMP that ParsePicture accepts: a 14-byte file header, a 40-byte info header,
// then the pixels from offset 54. Fields not written below, such as biClrUsed, stay zero from the
// initial fill.
std::vector<unsigned char> FileOf(const Picture& p) {
  std::vector<unsigned char> data(comparison::FileSize, 0);
  // Writes the low byte first: 0x4D42 in two bytes becomes 'B', 'M'.
  auto put = [&](int offset, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) data[offset + i] = (unsigned char)(v >> (8 * i));
  };
  put(0, 0x4D42, 2);
  put(2, comparison::FileSize, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, comparison::Width, 4);
  put(22, comparison::Height, 4);
  put(26, 1, 2);
  put(28, 16, 2);
  put(34, comparison::FileSize - 54, 4);
  // The bottom row goes first: y = 599 starts at offset 54 and y = 0 at 54 + 599 * 1600 = 958454.
  // Rows of 1600 bytes are already a multiple of four and need no padding.
  for (int y = 0; y < comparison::Height; y++)
    for (int x = 0; x < comparison::Width; x++)
      put(54 + ((comparison::Height - 1 - y) * comparison::Width + x) * 2, p.At(x, y), 2);
  return data;
}

TEST(Comparison, ReadsTheScreenshotBottomRowFirst) {
  Picture p = Filled();
  // Distinct values in opposite corners make a flipped or mirrored read show up at once.
  Put(p, 0, 0, 0x1234);
  Put(p, 799, 599, 0x4321);
  Picture read;
  std::string error;
  ASSERT_TRUE(comparison::ParsePicture(FileOf(p), read, error)) << error;
  EXPECT_EQ(read.At(0, 0), 0x1234);
  EXPECT_EQ(read.At(799, 599), 0x4321);
  EXPECT_EQ(read.pixels, p.pixels);
}

TEST(Comparison, RefusesAnyOtherHeaderOrSize) {
  struct Case {
    int offset;
    unsigned char value;
    const char* field;
  };
  // Each case replaces a single byte of a valid file. At offset 22 only the low byte of the height
  // changes, turning 600 (0x0258) into 513 (0x0201).
  const Case cases[] = {{0, 'X', "bfType"}, {10, 55, "bfOffBits"}, {28, 32, "biBitCount"}, {22, 1, "biHeight"},
                        {46, 1, "biClrUsed"}};
  Picture read;
  for (const Case& k : cases) {
    std::vector<unsigned char> data = FileOf(Filled());
    data[k.offset] = k.value;
    std::string error;
    EXPECT_FALSE(comparison::ParsePicture(data, read, error)) << k.field;
    // rfind from position 0 finds the name only at the very start, so the error must begin with
    // the offending field.
    EXPECT_EQ(error.rfind(k.field, 0), 0u) << error;
  }
  std::vector<unsigned char> shorter = FileOf(Filled());
  // The header stays valid here; only the length is one byte short.
  shorter.pop_back();
  std::string error;
  EXPECT_FALSE(comparison::ParsePicture(shorter, read, error));
}

}  // namespace
