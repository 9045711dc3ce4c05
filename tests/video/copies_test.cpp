/*
 * Draws plain, keyed and scaled copies of a small sheet, then reads the destination back pixel by
 * pixel. Each sheet pixel outside the key column has a value computed from its own coordinates, so
 * a read shows which source pixel landed there, not just that something was drawn. The shared
 * fixture opens a 16-bit display and fills the screen with a background value that the computed
 * pixels can't take, so an untouched pixel is recognisable. Two parameterised suites run the same
 * expectations over several draw functions through function pointers; the remaining tests cover
 * clipping limits, refused arguments and the inactive state.
 */
#include "video_fixture.h"

namespace {

// No sheet pixel from Source equals this: their low byte runs from 0x02 to 0x10, and here it is
// 0x61.
const DWORD Background = 0x0861;

// A 16 by 16 colour-keyed sheet: pixel (x, y) is 0x100 * y + x + 1, except its key column 0.
class Copies : public VideoTest {
 protected:
  // The base setup and StartDisplay come first because the fill draws on pScreen and the sheet is
  // created for the running display. The colour key is set on the sheet itself, so the keyed draws
  // take it from there and are passed no key.
  void SetUp() override {
    VideoTest::SetUp();
    StartDisplay(16);
    FillSurface(pScreen, Background);
    sheet = CreateOffscreenSurface(16, 16);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(SetSurfaceColorKey(sheet));
    for (int y = 0; y < 16; y++)
      for (int x = 0; x < 16; x++) SetSurfacePixel(sheet, x, y, x == 0 ? ColorKey : Source(x, y));
  }
  // Reverse order of SetUp: the sheet is released before the base fixture is torn down.
  void TearDown() override {
    sheet->Release();
    VideoTest::TearDown();
  }
  // The row goes in the high byte and the column plus one in the low byte, so (4, 4) gives 0x0405
  // and (15, 15) gives 0x0F10. Column 0 holds the key instead, so a test must not expect Source(0,
  // y) on a destination.
  static DWORD Source(int x, int y) { return 0x100u * y + x + 1; }
  IDirectDrawSurface7* sheet = nullptr;
};

struct SpriteCase {
  int x, y;
  // At x = -5 the first five columns are cut, so firstColumn is 5 and columns is 11. A sprite
  // wholly outside has 0 columns and 0 rows, and then no pixel is expected.
  int firstColumn, firstRow;  // of the sheet, drawn at the clipped position
  int columns, rows;          // drawn
};

// PutSprite, and PutSpriteOn with the screen named: the same clip and the same key.
struct SpriteCall {
  const char* name;
  void (*put)(int x, int y, IDirectDrawSurface7* sheet);
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SpriteCall; failures then show the call's name instead of raw bytes.
void PrintTo(const SpriteCall& call, std::ostream* out) { *out << call.name; }

// Both lambdas capture nothing, which lets them convert to plain function pointers. They draw the
// whole sheet, so a case supplies just the position.
const SpriteCall SpriteCalls[] = {
    {"PutSprite", [](int x, int y, IDirectDrawSurface7* sheet) { PutSprite(x, y, 0, 0, 16, 16, sheet); }},
    {"PutSpriteOn",
     [](int x, int y, IDirectDrawSurface7* sheet) { PutSpriteOn(x, y, 0, 0, 16, 16, sheet, pScreen); }},
};

class SpriteClips : public Copies, public ::testing::WithParamInterface<std::tuple<SpriteCase, SpriteCall>> {};

// Works in two passes: the first checks that each visible pixel holds the right source value, the
// second counts changed pixels to catch any drawn where none belongs. For x = 795, y = 595 the
// visible part is 5 by 5, less the five key pixels, so 20 changes are expected.
TEST_P(SpriteClips, DrawOnlyWhatLiesOnTheScreen) {
  const SpriteCase& c = std::get<0>(GetParam());
  std::get<1>(GetParam()).put(c.x, c.y, sheet);
  // A negative position is cut at the edge, so the visible part begins at 0.
  int atX = c.x < 0 ? 0 : c.x, atY = c.y < 0 ? 0 : c.y;
  size_t expected = 0;
  for (int r = 0; r < c.rows; r++)
    for (int k = 0; k < c.columns; k++) {
      int sx = c.firstColumn + k, sy = c.firstRow + r;
      if (sx == 0) continue;  // the key column leaves the screen alone
      expected++;
      EXPECT_EQ(SurfacePixel(pScreen, atX + k, atY + r), Source(sx, sy)) << k << "," << r;
    }
  // Looks at the four 20 by 20 corners rather than the whole screen. A new case must draw inside
  // them, or its pixels go uncounted and the totals differ.
  size_t changed = 0;
  for (int y = 0; y < 600; y++)
    for (int x = 0; x < 800; x++)
      if ((x < 20 || x >= 780) && (y < 20 || y >= 580) && SurfacePixel(pScreen, x, y) != Background) changed++;
  EXPECT_EQ(changed, expected);
}

// Combine crosses the 13 positions with the two calls, giving 26 tests. Positions -16, 800 and 600
// just touch an edge from outside; -17 and 801 lie one pixel further.
INSTANTIATE_TEST_SUITE_P(
    Edges, SpriteClips,
    ::testing::Combine(::testing::Values(SpriteCase{2, 3, 0, 0, 16, 16}, SpriteCase{-5, 0, 5, 0, 11, 16},
                                         SpriteCase{0, -5, 0, 5, 16, 11}, SpriteCase{790, 0, 0, 0, 10, 16},
                                         SpriteCase{0, 590, 0, 0, 16, 10}, SpriteCase{-5, -7, 5, 7, 11, 9},
                                         SpriteCase{795, 595, 0, 0, 5, 5}, SpriteCase{-16, 0, 0, 0, 0, 0},
                                         SpriteCase{800, 0, 0, 0, 0, 0}, SpriteCase{0, -16, 0, 0, 0, 0},
                                         SpriteCase{0, 600, 0, 0, 0, 0}, SpriteCase{-17, 0, 0, 0, 0, 0},
                                         SpriteCase{801, 0, 0, 0, 0, 0}),
                       ::testing::ValuesIn(SpriteCalls)));

// The positions are one pixel beyond touching the edge, such as -17 + 16 = -1. An empty call
// record shows that the sprite was rejected by its coordinates and not by a failed copy.
TEST_F(Copies, SpritesOutsideReturnBeforeAnyCopy) {
  TestRecordCalls();
  PutSprite(-17, 0, 0, 0, 16, 16, sheet);
  PutSprite(801, 0, 0, 0, 16, 16, sheet);
  PutSprite(0, -17, 0, 0, 16, 16, sheet);
  PutSprite(0, 601, 0, 0, 16, 16, sheet);
  EXPECT_TRUE(TestCalls().empty());
}

TEST_F(Copies, KeyIsExactAndNearKeyIsDrawn) {
  // The source is 2 by 1: pixel (0, 0) still holds the key from SetUp, and (1, 0) now holds a
  // value close to it.
  SetSurfacePixel(sheet, 1, 0, 0xF81E);
  PutSprite(0, 0, 0, 0, 2, 1, sheet);
  EXPECT_EQ(SurfacePixel(pScreen, 0, 0), Background);
  EXPECT_EQ(SurfacePixel(pScreen, 1, 0), 0xF81Eu);
}

TEST_F(Copies, SpriteWiderThanTheScreenIsCutOnBothSides) {
  IDirectDrawSurface7* wide = CreateOffscreenSurface(900, 2);
  ASSERT_NE(wide, nullptr);
  FillSurface(wide, 0x1234);
  // Spans -50 to 849, so source columns 50 to 849 fill the 800 screen columns. The sheet is two
  // rows high, which leaves row 2 as background.
  PutSprite(-50, 0, 0, 0, 900, 2, wide);
  for (int x : {0, 400, 799}) EXPECT_EQ(SurfacePixel(pScreen, x, 1), 0x1234u);
  EXPECT_EQ(SurfacePixel(pScreen, 0, 2), Background);
  wide->Release();
}

TEST_F(Copies, SpriteOnALargerSurfaceStaysInTheScreenArea) {
  IDirectDrawSurface7* big = CreateOffscreenSurface(900, 700);
  ASSERT_NE(big, nullptr);
  FillSurface(big, Background);
  // The surface has room for the whole sprite, yet the cut falls at 800 by 600: column 799 - 795 =
  // 4 is the last one drawn, and likewise for rows.
  PutSpriteOn(795, 595, 0, 0, 16, 16, sheet, big);
  EXPECT_EQ(SurfacePixel(big, 799, 599), Source(4, 4));
  EXPECT_EQ(SurfacePixel(big, 800, 599), Background);
  EXPECT_EQ(SurfacePixel(big, 799, 600), Background);
  big->Release();
}

TEST_F(Copies, EmptySourceOrInactiveDrawsNothing) {
  PutSprite(0, 0, 0, 0, 16, 16, NULL);
  PutImage(0, 0, 0, 0, 16, 16, NULL);
  StretchImage(0, 0, 0, 0, 16, 16, 32, 32, NULL);
  // The calls above fail for want of a sheet; those below have a valid one, so the inactive flag
  // alone has to stop them.
  AppActive = 0;
  PutSprite(0, 0, 0, 0, 16, 16, sheet);
  PutSpriteOn(0, 0, 0, 0, 16, 16, sheet, pScreen);
  PutImage(0, 0, 0, 0, 16, 16, sheet);
  StretchImage(0, 0, 0, 0, 16, 16, 32, 32, sheet);
  EXPECT_TRUE(ChangedPixels(pScreen, 40, 40, Background).empty());
}

TEST_F(Copies, PutImageCopiesKeyPixels) {
  PutImage(5, 5, 0, 0, 16, 16, sheet);
  EXPECT_EQ(SurfacePixel(pScreen, 5, 5), ColorKey);
  EXPECT_EQ(SurfacePixel(pScreen, 20, 20), Source(15, 15));
  // 790 + 16 = 806 passes the right edge. Pixel (795, 0) would show Source(5, 0) if the image were
  // clipped as a sprite is.
  PutImage(790, 0, 0, 0, 16, 16, sheet);  // unclipped: refused whole
  EXPECT_EQ(SurfacePixel(pScreen, 795, 0), Background);
}

TEST_F(Copies, StretchImageScales) {
  // Twice as wide and three times as high, so unequal factors expose swapped axes. Screen (12, 13)
  // is offset (2, 3), which maps back to (2 / 2, 3 / 3) = (1, 1); the last drawn pixel is (41,
  // 57).
  StretchImage(10, 10, 0, 0, 16, 16, 32, 48, sheet);
  EXPECT_EQ(SurfacePixel(pScreen, 10, 10), ColorKey);  // opaque
  EXPECT_EQ(SurfacePixel(pScreen, 12, 13), Source(1, 1));
  EXPECT_EQ(SurfacePixel(pScreen, 41, 57), Source(15, 15));
  EXPECT_EQ(SurfacePixel(pScreen, 42, 57), Background);
  EXPECT_EQ(SurfacePixel(pScreen, 41, 58), Background);
}

TEST_F(Copies, StretchImageIsClippedToTheScreen) {
  StretchImage(-8, -8, 0, 0, 16, 16, 16, 16, sheet);  // unscaled: as a sprite would be cut
  EXPECT_EQ(SurfacePixel(pScreen, 0, 0), Source(8, 8));
  EXPECT_EQ(SurfacePixel(pScreen, 7, 7), Source(15, 15));
  EXPECT_EQ(SurfacePixel(pScreen, 8, 8), Background);
  StretchImage(784, 584, 0, 0, 16, 16, 32, 32, sheet);  // doubled, the right half cut
  EXPECT_EQ(SurfacePixel(pScreen, 785, 585), ColorKey);  // the sheet's key column, doubled
  // Offset 799 - 784 = 15, halved to 7: clipping must shorten the source along with the
  // destination, or the visible part would be squeezed.
  EXPECT_EQ(SurfacePixel(pScreen, 799, 599), Source(7, 7));
  StretchImage(-1000, 0, 0, 0, 16, 16, 32, 32, sheet);  // wholly off: nothing
  EXPECT_EQ(SurfacePixel(pScreen, 0, 20), Background);
}

// The scaled copies, opaque and keyed, on the screen and on a surface of their own; each doubles
// the whole sheet at (10, 10).
struct ScaledCall {
  // Also used as the test's name suffix, so it must be unique and made of letters and digits.
  const char* name;
  bool keyed;
  bool onSurface;  // draws on a 64 by 64 surface instead of the screen
  // Entries that draw through the functions without a destination argument ignore the second
  // parameter.
  void (*draw)(IDirectDrawSurface7* sheet, IDirectDrawSurface7* on);
};

void PrintTo(const ScaledCall& call, std::ostream* out) { *out << call.name; }

class ScaledCopies : public Copies, public ::testing::WithParamInterface<ScaledCall> {};

TEST_P(ScaledCopies, DoubleEachPixelAndKeyOnlySprites) {
  const ScaledCall& c = GetParam();
  IDirectDrawSurface7* own = CreateOffscreenSurface(64, 64);
  ASSERT_NE(own, nullptr);
  FillSurface(own, Background);
  IDirectDrawSurface7* on = c.onSurface ? own : pScreen;
  c.draw(sheet, on);
  for (int y = 0; y < 64; y++)
    for (int x = 0; x < 64; x++) {
      DWORD expected = Background;
      if (x >= 10 && x < 42 && y >= 10 && y < 42) {
        // Integer division undoes the doubling: columns 10 and 11 both come from sheet column 0,
        // and 41 from column 15.
        int sx = (x - 10) / 2, sy = (y - 10) / 2;
        expected = sx == 0 ? (c.keyed ? Background : ColorKey) : Source(sx, sy);
      }
      ASSERT_EQ(SurfacePixel(on, x, y), expected) << x << "," << y;
    }
  // Drawing on a surface of its own leaves the screen alone.
  if (c.onSurface) {
    EXPECT_TRUE(ChangedPixels(pScreen, 64, 64, Background).empty());
  }
  own->Release();
}

// The argument orders differ: the StretchImage calls take the source rectangle before the drawn
// size, the StretchSprite calls take the drawn size first. Swapping them still compiles, since all
// are ints.
INSTANTIATE_TEST_SUITE_P(
    Copies, ScaledCopies,
    testing::Values(
        ScaledCall{"StretchImage", false, false,
                   [](IDirectDrawSurface7* s, IDirectDrawSurface7*) { StretchImage(10, 10, 0, 0, 16, 16, 32, 32, s); }},
        ScaledCall{"StretchImageOn", false, true,
                   [](IDirectDrawSurface7* s, IDirectDrawSurface7* on) {
                     StretchImageOn(10, 10, 0, 0, 16, 16, 32, 32, s, on);
                   }},
        ScaledCall{"StretchSprite", true, false,
                   [](IDirectDrawSurface7* s, IDirectDrawSurface7*) { StretchSprite(10, 10, 32, 32, 0, 0, 16, 16, s); }},
        ScaledCall{"StretchSpriteOn", true, true,
                   [](IDirectDrawSurface7* s, IDirectDrawSurface7* on) {
                     StretchSpriteOn(10, 10, 32, 32, 0, 0, 16, 16, s, on);
                   }},
        ScaledCall{"StretchSpriteOnTheScreen", true, false,
                   [](IDirectDrawSurface7* s, IDirectDrawSurface7* on) {
                     StretchSpriteOn(10, 10, 32, 32, 0, 0, 16, 16, s, on);
                   }}),
    [](const testing::TestParamInfo<ScaledCall>& info) { return std::string(info.param.name); });

// The On twins clip at their destination's edges, not the screen's: a doubled sheet at (30, 20)
// on a 40 by 30 surface keeps its top-left 10 by 10 pixels.
TEST_F(Copies, ScaledCopiesOnASurfaceAreCutAtItsEdges) {
  IDirectDrawSurface7* small = CreateOffscreenSurface(40, 30);
  ASSERT_NE(small, nullptr);
  for (bool keyed : {false, true}) {
    FillSurface(small, Background);
    if (keyed)
      StretchSpriteOn(30, 20, 32, 32, 0, 0, 16, 16, sheet, small);
    else
      StretchImageOn(30, 20, 0, 0, 16, 16, 32, 32, sheet, small);
    EXPECT_EQ(SurfacePixel(small, 29, 19), Background) << keyed;
    EXPECT_EQ(SurfacePixel(small, 30, 20), keyed ? Background : ColorKey) << keyed;
    EXPECT_EQ(SurfacePixel(small, 32, 20), Source(1, 0)) << keyed;
    // Offset (9, 9) halves to (4, 4), the last source pixel visible on the small surface.
    EXPECT_EQ(SurfacePixel(small, 39, 29), Source(4, 4)) << keyed;
    // Wholly past the surface's edge, yet on the screen: nothing.
    FillSurface(small, Background);
    if (keyed)
      StretchSpriteOn(40, 0, 32, 32, 0, 0, 16, 16, sheet, small);
    else
      StretchImageOn(40, 0, 0, 0, 16, 16, 32, 32, sheet, small);
    EXPECT_TRUE(ChangedPixels(small, 40, 30, Background).empty()) << keyed;
  }
  // Cut on the screen's left and bottom edges, keyed.
  StretchSprite(-8, 590, 32, 32, 0, 0, 16, 16, sheet);
  // Eight doubled columns are cut on the left, so the first visible one is 8 / 2 = 4. The right
  // end is -8 + 32 = 24, and row 599 is offset 9, source row 4.
  EXPECT_EQ(SurfacePixel(pScreen, 0, 590), Source(4, 0));
  EXPECT_EQ(SurfacePixel(pScreen, 23, 599), Source(15, 4));
  EXPECT_EQ(SurfacePixel(pScreen, 24, 599), Background);
  small->Release();
}

TEST_F(Copies, BadScaledCopiesDrawNothing) {
  StretchSprite(0, 0, 32, 32, 0, 0, 16, 16, NULL);
  StretchSpriteOn(0, 0, 32, 32, 0, 0, 16, 16, sheet, NULL);
  StretchImageOn(0, 0, 0, 0, 16, 16, 32, 32, sheet, NULL);
  StretchSprite(0, 0, 0, 32, 0, 0, 16, 16, sheet);
  StretchSprite(0, 0, 32, -1, 0, 0, 16, 16, sheet);
  StretchSprite(0, 0, 32, 32, 0, 0, 0, 16, sheet);
  StretchSprite(0, 0, 32, 32, 8, 8, 16, 16, sheet);   // leaves the sheet: refused whole
  StretchSprite(0, 0, 32, 32, -1, 0, 16, 16, sheet);  // starts before it
  // Position plus size exceeds the int range here, so an edge computed in 32 bits would wrap and
  // could seem to lie on the screen.
  StretchSprite(2147483600, 2147483600, 2147483647, 2147483647, 0, 0, 16, 16, sheet);
  // The right edge comes to exactly 0, so the copy ends just before the first screen column.
  StretchSprite(-2147483647, 0, 2147483647, 32, 0, 0, 16, 16, sheet);
  PutImageOn(0, 0, 0, 0, 16, 16, sheet, NULL);
  PutImageOn(0, 0, 0, 0, 16, 16, NULL, pScreen);
  // From here the arguments are valid, and being inactive is the one reason to draw nothing.
  AppActive = 0;
  StretchSprite(0, 0, 32, 32, 0, 0, 16, 16, sheet);
  StretchSpriteOn(0, 0, 32, 32, 0, 0, 16, 16, sheet, pScreen);
  StretchImageOn(0, 0, 0, 0, 16, 16, 32, 32, sheet, pScreen);
  PutImageOn(0, 0, 0, 0, 16, 16, sheet, pScreen);
  EXPECT_TRUE(ChangedPixels(pScreen, 64, 64, Background).empty());
}

TEST_F(Copies, PutImageOnCopiesOntoItsDestination) {
  IDirectDrawSurface7* own = CreateOffscreenSurface(32, 32);
  ASSERT_NE(own, nullptr);
  FillSurface(own, Background);
  PutImageOn(4, 4, 0, 0, 16, 16, sheet, own);
  EXPECT_EQ(SurfacePixel(own, 4, 4), ColorKey);  // opaque
  EXPECT_EQ(SurfacePixel(own, 19, 19), Source(15, 15));
  EXPECT_EQ(SurfacePixel(own, 20, 20), Background);
  EXPECT_TRUE(ChangedPixels(pScreen, 32, 32, Background).empty());
  // 20 + 16 = 36 exceeds the surface's 32 columns, though it would fit on the screen, so the limit
  // is the destination's own.
  PutImageOn(20, 0, 0, 0, 16, 16, sheet, own);  // past its edge: refused whole
  EXPECT_EQ(SurfacePixel(own, 25, 0), Background);
  own->Release();
}

}  // namespace
