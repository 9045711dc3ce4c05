// Text and fonts on a surface's device context.
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "surface_canvas.h"

namespace {

TEST(Text, OpaqueSpacePaintsItsCellInTheBackgroundColour) {
  SurfaceCanvas c(16, 16, 16);
  SetBkColor(c.Dc(), RGB(15, 15, 15));
  EXPECT_TRUE(TextOutA(c.Dc(), 0, 0, " ", 1));
  EXPECT_EQ(c.At(0, 0), 0x0861u);
  std::vector<int> box = c.Box(0);
  EXPECT_EQ(box[0], 0);
  EXPECT_EQ(box[1], 0);
}

// The cells of "Fps - 062" at height 12 measure about 48 by 12 from (x, y).
TEST(Text, CellsOfTheRateLine) {
  SurfaceCanvas c(120, 40, 32);
  HFONT font = SystemFont(12);
  SelectObject(c.Dc(), font);
  SetBkColor(c.Dc(), RGB(1, 2, 3));
  TextOutA(c.Dc(), 10, 5, "Fps - 062", 9);
  std::vector<int> box = c.Box(0);
  EXPECT_EQ(box[0], 10);
  EXPECT_EQ(box[1], 5);
  EXPECT_EQ(box[3] - box[1] + 1, 12);
  EXPECT_NEAR(box[2] - box[0] + 1, 48, 4);
  DeleteObject(font);
}

TEST(Text, TransparentTextChangesOnlyGlyphPixels) {
  SurfaceCanvas c(120, 40, 16);
  c.FillWith(0x1234);
  HFONT font = SystemFont(12);
  SelectObject(c.Dc(), font);
  SetTextColor(c.Dc(), 0x28FFFF);
  SetBkMode(c.Dc(), TRANSPARENT);
  TextOutA(c.Dc(), 0, 0, "joystick", 8);
  int ink = 0;
  for (int y = 0; y < 40; y++)
    for (int x = 0; x < 120; x++) {
      DWORD p = c.At(x, y);
      if (p == 0x1234) continue;
      EXPECT_EQ(p, 0xFFE5u);
      ink++;
    }
  EXPECT_GT(ink, 40);
  std::vector<int> box = c.Box(0x1234);
  EXPECT_LE(box[3], 12);  // within the cell's rows, descenders included
  DeleteObject(font);
}

// The glyph boxes that the reference inks at half strength or more, measured under Wine:
// crisp glyphs fill the same boxes, and nothing is drawn below the character cell (the
// descenders of "p", "j" and "y" are cut at its last row).
TEST(Text, GlyphBoxesOfTheReference) {
  struct Case {
    const char* text;
    int height;
    int left, top, width, height_;
  };
  static const Case Cases[] = {
      {"Fps - 062", 12, 0, 2, 48, 10},       {"joystick", 12, 0, 2, 41, 10},
      {"Brevok: screen.bmp", 16, 1, 2, 135, 14}, {"0123456789 AaBbCcWw", 20, 0, 3, 206, 13},
      {"The quick brown fox", 24, 0, 4, 206, 19}, {"Lazy dog 42!", 32, 2, 5, 172, 27},
  };
  DIFFERS_UNDER_WINE("its crisp glyphs, rendered by FreeType without smoothing, ink boxes 1 to 4 px off these");
  for (const Case& k : Cases) {
    SurfaceCanvas c(240, 50, 16);
    c.FillWith(0x1234);
    HFONT font = SystemFont(k.height);
    SelectObject(c.Dc(), font);
    SetTextColor(c.Dc(), 0xFFFFFF);
    SetBkMode(c.Dc(), TRANSPARENT);
    TextOutA(c.Dc(), 4, 4, k.text, (int)strlen(k.text));
    std::vector<int> box = c.Box(0x1234);
    EXPECT_EQ(box[0] - 4, k.left) << k.text;
    EXPECT_EQ(box[1] - 4, k.top) << k.text;
    EXPECT_EQ(box[2] - box[0] + 1, k.width) << k.text;
    EXPECT_EQ(box[3] - box[1] + 1, k.height_) << k.text;
    DeleteObject(font);
  }
}

TEST(Text, ClippedToTheBuffer) {
  SurfaceCanvas c(10, 6, 32);
  HFONT font = SystemFont(20);
  SelectObject(c.Dc(), font);
  SetBkColor(c.Dc(), RGB(255, 255, 255));
  SetTextColor(c.Dc(), RGB(0, 0, 1));
  EXPECT_TRUE(TextOutA(c.Dc(), -7, -9, "WWWWWWWW", 8));
  EXPECT_NE(c.At(0, 0), 0u);  // the cell reaches in from above and left
  SelectObject(c.Dc(), font);
  SetBkColor(c.Dc(), RGB(255, 255, 255));
  SetTextColor(c.Dc(), RGB(0, 0, 1));
  EXPECT_TRUE(TextOutA(c.Dc(), 5, 3, "WWWWWWWW", 8));
  EXPECT_NE(c.At(9, 5), 0u);  // and from the right edge's side
  DeleteObject(font);
}

TEST(Text, EightBitColoursAreNearestPaletteEntries) {
  PALETTEENTRY palette[256] = {};
  palette[9] = PALETTEENTRY{200, 10, 10, 0};
  palette[3] = PALETTEENTRY{250, 250, 250, 0};
  SurfaceCanvas c(16, 16, 8, 0, palette);
  SetBkColor(c.Dc(), RGB(255, 0, 0));
  TextOutA(c.Dc(), 0, 0, " ", 1);
  EXPECT_EQ(c.At(0, 0), 9u);
  SetBkColor(c.Dc(), RGB(255, 255, 255));
  TextOutA(c.Dc(), 0, 0, " ", 1);
  EXPECT_EQ(c.At(0, 0), 3u);
}

TEST(Text, FontsCanBeDeletedAndReselected) {
  SurfaceCanvas c(40, 20, 32);
  HFONT first = SystemFont(12);
  HGDIOBJ previous = SelectObject(c.Dc(), first);
  EXPECT_NE(previous, nullptr);  // the default font
  EXPECT_EQ(SelectObject(c.Dc(), previous), (HGDIOBJ)first);
  HFONT second = SystemFont(16);
  SelectObject(c.Dc(), second);
  EXPECT_TRUE(DeleteObject(second));  // taken out of the context: the default font is used
  EXPECT_TRUE(TextOutA(c.Dc(), 0, 0, "a", 1));
  EXPECT_TRUE(DeleteObject(first));
  EXPECT_EQ(SelectObject(c.Dc(), first), nullptr);  // no longer a font
}

TEST(Text, CellHeightFollowsTheRequest) {
  DIFFERS_UNDER_WINE("its cells asked for at 8 and 33 are a row shorter (7 and 32 rows)");
  for (int height : {8, 12, 20, 33}) {
    SurfaceCanvas c(200, 60, 32);
    HFONT font = SystemFont(height);
    SelectObject(c.Dc(), font);
    SetBkColor(c.Dc(), RGB(9, 9, 9));
    TextOutA(c.Dc(), 0, 0, "Ag", 2);
    EXPECT_EQ(c.Box(0)[3] + 1, height) << height;
    DeleteObject(font);
  }
}

// The measured box is the box an opaque TextOutA paints in the background colour: its width the
// pen's travel, its height the cell's (a glyph's ink may reach past it). The painted box is read
// back from the pixels, so the measure is checked against the drawing, not against the way it is
// worked out.
struct ExtentCase {
  int height;
  const char* text;
};

class Extents : public testing::TestWithParam<ExtentCase> {};

TEST_P(Extents, AreTheBoxOpaqueTextPaints) {
  const ExtentCase& e = GetParam();
  SurfaceCanvas c(1200, 120, 32);
  HFONT font = SystemFont(e.height);
  auto select = [&] {  // again after each read: each context starts with the defaults
    SelectObject(c.Dc(), font);
    SetBkColor(c.Dc(), RGB(0, 0, 255));
    SetTextColor(c.Dc(), RGB(255, 0, 0));
  };
  select();
  int length = (int)strlen(e.text);
  ASSERT_TRUE(TextOutA(c.Dc(), 0, 100, " ", 1));
  DWORD background = c.At(0, 100);  // a space's cell shows only the background
  c.FillWith(0);
  select();
  ASSERT_TRUE(TextOutA(c.Dc(), 7, 3, e.text, length));
  std::vector<int> box = {c.width, c.height, -1, -1};
  for (int y = 0; y < c.height; y++)
    for (int x = 0; x < c.width; x++)
      if (c.At(x, y) == background) {
        box[0] = std::min(box[0], x), box[1] = std::min(box[1], y);
        box[2] = std::max(box[2], x), box[3] = std::max(box[3], y);
      }
  select();
  SIZE size = {-1, -1};
  ASSERT_TRUE(GetTextExtentPoint32A(c.Dc(), e.text, length, &size));
  EXPECT_EQ(size.cx, box[2] - box[0] + 1);
  EXPECT_EQ(size.cy, box[3] - box[1] + 1);
  EXPECT_EQ(box[0], 7);
  DeleteObject(font);
}

INSTANTIATE_TEST_SUITE_P(Text, Extents,
                         testing::Values(ExtentCase{12, "Fps - 062"}, ExtentCase{12, "W"}, ExtentCase{12, " "},
                                         ExtentCase{8, "iiii"}, ExtentCase{20, "Score: 1234"},
                                         ExtentCase{33, "\xC8\xE3\xF0\xE0"},  // cp1251 letters
                                         ExtentCase{60, "WWW"}));

TEST(Text, ExtentsOfLongerTextAreTheSumsAndOfNothingNoWidth) {
  SurfaceCanvas c(16, 16, 16);
  HFONT font = SystemFont(12);
  SelectObject(c.Dc(), font);
  // Longer text is wider: the measure is the sum over the characters.
  SIZE one, two;
  ASSERT_TRUE(GetTextExtentPoint32A(c.Dc(), "Ab", 2, &one));
  ASSERT_TRUE(GetTextExtentPoint32A(c.Dc(), "AbAb", 4, &two));
  EXPECT_EQ(two.cx, 2 * one.cx);
  EXPECT_EQ(one.cy, 12);
  SIZE size = {-1, -1};
  ASSERT_TRUE(GetTextExtentPoint32A(c.Dc(), "", 0, &size));
  EXPECT_EQ(size.cx, 0);
  EXPECT_TRUE(GetTextExtentPoint32A(c.Dc(), NULL, 0, &size));
  DeleteObject(font);
  DIFFERS_UNDER_WINE("it answers a height of 0 for no text");
  EXPECT_EQ(size.cy, 12);
}

}  // namespace
