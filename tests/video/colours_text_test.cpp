#include <set>

#include "video_fixture.h"

namespace {

struct ColourCase {
  int bits;
  int r, g, b;
  PixelColor expected;
};

class MakeColorCases : public VideoTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(MakeColorCases, ConvertToTheDisplayFormat) {
  const ColourCase& c = GetParam();
  StartDisplay(c.bits);
  EXPECT_EQ(MakeColor(c.r, c.g, c.b), c.expected);
}

// At 8 bits the display palette's entry i is (i, 255 - i, i / 2), entry 254 magenta.
INSTANTIATE_TEST_SUITE_P(Depths, MakeColorCases,
                         ::testing::Values(ColourCase{16, 255, 0, 255, 0xF81F}, ColourCase{16, 15, 15, 15, 0x0861},
                                           ColourCase{16, 255, 255, 255, 0xFFFF}, ColourCase{16, 255, 0, 0, 0xF800},
                                           ColourCase{16, 0, 0, 0, 0}, ColourCase{16, 256 + 255, 0, 0, 0xF800},
                                           ColourCase{16, 255, -256, 512 + 7, 0xF800},
                                           ColourCase{32, 255, 0, 255, 0xFF00FF}, ColourCase{32, 1, 2, 3, 0x010203},
                                           ColourCase{32, 0x1FF, 0x100, 0x2FE, 0xFF00FE},
                                           ColourCase{8, 255, 0, 255, 254}, ColourCase{8, 10, 245, 5, 10},
                                           ColourCase{8, 0, 255, 0, 0}));

TEST_F(VideoTest, MakeColorAndReadPixelGiveZeroForOtherDepths) {
  StartDisplay(16);
  FillSurface(pScreen, 0xFFFF);
  ScreenBits = 24;
  EXPECT_EQ(MakeColor(255, 255, 255), 0u);
  EXPECT_EQ(ReadPixel(1, 1), 0u);
}

TEST_F(VideoTest, MakeColorWithoutAContextOrLockGivesZero) {
  StartDisplay(16);
  TestFailCall("IDirectDrawSurface7::GetDC", DDERR_GENERIC, 0, 1);
  EXPECT_EQ(MakeColor(255, 255, 255), 0u);
  TestFailCall("IDirectDrawSurface7::Lock", DDERR_SURFACEBUSY, 0, 1);
  EXPECT_EQ(MakeColor(255, 255, 255), 0u);
  EXPECT_EQ(MakeColor(255, 255, 255), 0xFFFFu);  // and it works once the device does
}

TEST_F(VideoTest, ReadPixelReturnsWhatAFillWrote) {
  StartDisplay(32);
  FillRectangle(100, 200, 10, 10, 0x123456);
  EXPECT_EQ(ReadPixel(105, 205), 0x123456u);
  EXPECT_EQ(ReadPixel(99, 205), 0u);
}

TEST_F(VideoTest, ReadPixelFollowsAPaddedPitch) {
  ScreenWidth = 13;  // 26 bytes a row at 16 bits, padded by the device
  ScreenHeight = 7;
  ASSERT_TRUE(InitDirectDraw(NULL, 16));
  int pitch, height;
  ASSERT_TRUE(GetSurfacePitch(pScreen, pitch, height));
  EXPECT_GT(pitch, 26);
  SetSurfacePixel(pScreen, 3, 5, 0xABCD);
  SetSurfacePixel(pScreen, 12, 6, 0x1111);
  EXPECT_EQ(ReadPixel(3, 5), 0xABCDu);
  EXPECT_EQ(ReadPixel(12, 6), 0x1111u);
}

TEST_F(VideoTest, ReadPixelOffTheScreenOrWithoutALockGivesZero) {
  StartDisplay(16);
  FillSurface(pScreen, 0x7777);
  for (auto p : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {800, 0}, {0, 600}, {100000, 100000}})
    EXPECT_EQ(ReadPixel(p.first, p.second), 0u);
  TestFailCall("IDirectDrawSurface7::Lock", DDERR_SURFACEBUSY, 1, 1);  // the pitch is had, the lock is not
  EXPECT_EQ(ReadPixel(1, 1), 0u);
  EXPECT_EQ(ReadPixel(1, 1), 0x7777u);
}

// The text colour in the display's format, the background kept between glyphs.
TEST_F(VideoTest, PrintTextDrawsOnlyGlyphPixelsInItsColour) {
  StartDisplay(16);
  FillSurface(pScreen, 0x0861);
  PrintText(10, 5, 12, 0x28FFFF, "Fps - 062");
  const DWORD ink = 0xFFE5;  // red 255, green 255, blue 40
  int inked = 0, left = 800, right = -1, top = 600, bottom = -1;
  for (int y = 0; y < 40; y++)
    for (int x = 0; x < 120; x++) {
      DWORD p = SurfacePixel(pScreen, x, y);
      if (p == 0x0861) continue;
      ASSERT_EQ(p, ink) << x << "," << y;
      inked++;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  EXPECT_GT(inked, 60);
  // The line lies in its cells: from (10, 5), about 48 by 12.
  EXPECT_GE(left, 10);
  EXPECT_LE(left, 12);
  EXPECT_GE(top, 5);
  EXPECT_LE(bottom, 5 + 12);
  EXPECT_GE(right, 10 + 40);
  EXPECT_LE(right, 10 + 52);
}

TEST_F(VideoTest, PrintTextDrawsNothingWhileInactiveOrEmpty) {
  StartDisplay(16);
  FillSurface(pScreen, 0x0861);
  AppActive = 0;
  PrintText(10, 5, 12, 0x28FFFF, "joystick");
  AppActive = 1;
  PrintText(10, 5, 12, 0x28FFFF, "");
  EXPECT_TRUE(ChangedPixels(pScreen, 100, 30, 0x0861).empty());
}

// The pixels of the 16-bit screen that are not 0, read under one lock.
std::set<std::pair<int, int>> InkedPixels() {
  std::set<std::pair<int, int>> inked;
  DDSURFACEDESC2 d;
  memset(&d, 0, sizeof d);
  d.dwSize = sizeof d;
  EXPECT_EQ(pScreen->Lock(NULL, &d, DDLOCK_WAIT, NULL), DD_OK);
  for (int y = 0; y < ScreenHeight; y++)
    for (int x = 0; x < ScreenWidth; x++)
      if (reinterpret_cast<const WORD*>(static_cast<const BYTE*>(d.lpSurface) + (size_t)y * d.lPitch)[x] != 0)
        inked.insert({x, y});
  pScreen->Unlock(NULL);
  return inked;
}

// Text across an edge shows, on the screen and nowhere else, the part of the same text drawn
// where it fits.
TEST_F(VideoTest, PrintTextIsCutAtTheScreenEdges) {
  StartDisplay(16);
  FillSurface(pScreen, 0);
  const int refX = 100, refY = 100;
  PrintText(refX, refY, 12, 0xFFFFFF, "WWWW");
  std::set<std::pair<int, int>> whole = InkedPixels();
  ASSERT_GT(whole.size(), 40u);
  for (auto at : std::vector<std::pair<int, int>>{{790, 594}, {780, 300}, {300, 595}, {-5, -5}, {-30, 200}}) {
    SCOPED_TRACE(testing::Message() << at.first << "," << at.second);
    std::set<std::pair<int, int>> expected;
    size_t cut = 0;
    for (auto p : whole) {
      int x = p.first - refX + at.first, y = p.second - refY + at.second;
      if (x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight)
        expected.insert({x, y});
      else
        cut++;
    }
    EXPECT_GT(cut, 0u);             // the text does reach past the edge
    EXPECT_FALSE(expected.empty());  // and shows in part
    FillSurface(pScreen, 0);
    PrintText(at.first, at.second, 12, 0xFFFFFF, "WWWW");
    EXPECT_TRUE(InkedPixels() == expected);
  }
  int pitch, height;
  EXPECT_TRUE(GetSurfacePitch(pScreen, pitch, height));  // the surface was given back
}

TEST_F(VideoTest, PrintTextShowsCyrillic) {
  StartDisplay(32);
  FillSurface(pScreen, 0);
  PrintText(0, 0, 16, 0xFFFFFF, "\xC6");  // cp1251 capital zhe
  EXPECT_GT(ChangedPixels(pScreen, 30, 20, 0).size(), 10u);
}

// What TextWidth measures is where PrintText's pen ends: the first part printed, then the rest at
// its measured width, inks exactly the pixels of the whole line printed at once, and no ink lies
// past the width.
struct WidthCase {
  int height;
  const char* first;
  const char* rest;
};

class TextWidths : public VideoTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(TextWidths, EndWherePrintTextsPenEnds) {
  const WidthCase& c = GetParam();
  StartDisplay(16);
  std::string whole = std::string(c.first) + c.rest;
  FillSurface(pScreen, 0);
  PrintText(20, 30, c.height, RGB(255, 255, 255), whole.c_str());
  std::set<std::pair<int, int>> once = InkedPixels();
  FillSurface(pScreen, 0);
  int width = TextWidth(c.height, c.first);
  EXPECT_GT(width, 0);
  PrintText(20, 30, c.height, RGB(255, 255, 255), c.first);
  PrintText(20 + width, 30, c.height, RGB(255, 255, 255), c.rest);
  EXPECT_EQ(InkedPixels(), once);
  ASSERT_FALSE(once.empty());
  int wholeWidth = TextWidth(c.height, whole.c_str());
  EXPECT_EQ(wholeWidth, width + TextWidth(c.height, c.rest));
  for (const auto& p : once) EXPECT_LT(p.first, 20 + wholeWidth + 1) << p.first;  // 1: a glyph's overhang
}

INSTANTIATE_TEST_SUITE_P(Text, TextWidths,
                         testing::Values(WidthCase{12, "Fps - ", "062"}, WidthCase{12, "W", "W"},
                                         WidthCase{20, "Score: ", "1234"}, WidthCase{8, "ii", "ll"},
                                         WidthCase{33, "\xC8\xE3", "\xF0\xE0"},  // cp1251 letters
                                         WidthCase{64, "Game ", "over"}));

TEST_F(VideoTest, TextWidthOfTheRateLineAndOfNothing) {
  EXPECT_EQ(TextWidth(12, "Fps - 062"), 0);  // before the display is set up
  StartDisplay(16);
  EXPECT_NEAR(TextWidth(12, "Fps - 062"), 48, 4);
  EXPECT_GT(TextWidth(24, "Fps - 062"), TextWidth(12, "Fps - 062"));
  EXPECT_EQ(TextWidth(12, ""), 0);
  EXPECT_EQ(TextWidth(12, NULL), 0);
  AppActive = 0;  // a measure draws nothing, so it needs no active window
  EXPECT_NEAR(TextWidth(12, "Fps - 062"), 48, 4);
}

TEST_F(VideoTest, PrintTextOnDrawsOnItsDestinationOnly) {
  StartDisplay(16);
  FillSurface(pScreen, 0);
  IDirectDrawSurface7* own = CreateOffscreenSurface(120, 40);
  ASSERT_NE(own, nullptr);
  FillSurface(own, 0);
  PrintTextOn(10, 5, 12, RGB(255, 255, 255), "Fps - 062", own);
  EXPECT_TRUE(InkedPixels().empty());
  // The same pixels as PrintText gives on the screen.
  PrintText(10, 5, 12, RGB(255, 255, 255), "Fps - 062");
  std::set<std::pair<int, int>> onScreen = InkedPixels();
  ASSERT_FALSE(onScreen.empty());
  std::set<std::pair<int, int>> onOwn;
  for (int y = 0; y < 40; y++)
    for (int x = 0; x < 120; x++)
      if (SurfacePixel(own, x, y) != 0) onOwn.insert({x, y});
  EXPECT_EQ(onOwn, onScreen);
  PrintTextOn(10, 5, 12, RGB(255, 255, 255), "x", NULL);
  AppActive = 0;
  FillSurface(own, 0);
  PrintTextOn(10, 5, 12, RGB(255, 255, 255), "Fps", own);
  EXPECT_TRUE(ChangedPixels(own, 120, 40, 0).empty());
  own->Release();
}

}  // namespace
