// The scene as InitGame leaves it: the fixed star field, the ship's strip and start.
#include <stdlib.h>
#include <unistd.h>

#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "scene/scene.h"
#include "tests/scene/scene_fixture.h"

namespace {

// InitGame runs here with only the screen size set and no display opened by the fixture, so these
// tests look at the scene's data alone, never at sheets or pixels.
class InitGameTest : public testing::Test {
 protected:
  void SetUp() override {
    ScreenWidth = 800;
    ScreenHeight = 600;
    InitGame();
  }
};

}  // namespace

TEST_F(InitGameTest, StarsLieAtTheirFixedPlaces) {
  ASSERT_EQ(300u, StarList.size());
  std::vector<Star> stars(StarList.begin(), StarList.end());
  // Each star takes two draws of the random sequence, x modulo the width and then y modulo the
  // height. Draws 41 and 18467 give (41, 467), and the next two, 6334 and 26500, give (734, 100).
  // The values therefore hold only when the sequence is at its first draw.
  struct {
    int index, x, y;
  } expected[] = {{0, 41, 467}, {1, 734, 100}, {2, 769, 124}, {299, 623, 542}};
  for (const auto& e : expected) {
    EXPECT_EQ(e.x, stars[e.index].x) << "star " << e.index + 1;
    EXPECT_EQ(e.y, stars[e.index].y) << "star " << e.index + 1;
  }
  for (const Star& star : stars) {
    EXPECT_EQ(10, star.timer);
    EXPECT_EQ(0, star.phase);
    EXPECT_TRUE(star.x >= 0 && star.x < 800 && star.y >= 0 && star.y < 600);
  }
}

TEST_F(InitGameTest, ShipStripHoldsThirtyTwoFramesRowByRow) {
  ASSERT_EQ(32u, Ship.frames.size());
  std::vector<AnimFrame> frames(Ship.frames.begin(), Ship.frames.end());
  // Frame k lies at ((k % 8) * 72, (k / 8) * 64): frame 31 is column 7 of row 3, at (504, 192),
  // and frame 8 opens the second row.
  struct {
    int index, x, y;
  } expected[] = {{0, 0, 0}, {7, 504, 0}, {8, 0, 64}, {31, 504, 192}};
  for (const auto& e : expected) {
    EXPECT_EQ(e.x, frames[e.index].x) << "frame " << e.index + 1;
    EXPECT_EQ(e.y, frames[e.index].y) << "frame " << e.index + 1;
  }
  for (const AnimFrame& frame : frames) {
    EXPECT_EQ(72, frame.w);
    EXPECT_EQ(64, frame.h);
    EXPECT_EQ(1, frame.delay);
  }
  EXPECT_TRUE(Ship.current == Ship.frames.begin());
}

TEST_F(InitGameTest, ShipStartsCentredNearTheBottom) {
  // Half the width left beside a 72-pixel frame: (800 - 72) / 2 = 364. The y expected is the
  // height less 96, here 504.
  EXPECT_EQ(364, Ship.x);
  EXPECT_EQ(504, Ship.y);
  EXPECT_EQ(0, Ship.countdown);
}

// No fixture is used, so the sizes can be set before the only InitGame call. (641 - 72) / 2 is
// 284.5, cut to 284, and 480 - 96 is 384.
TEST(InitGame, ShipPositionFollowsTheScreenSize) {
  ScreenWidth = 641;  // the halving truncates
  ScreenHeight = 480;
  InitGame();
  EXPECT_EQ(284, Ship.x);
  EXPECT_EQ(384, Ship.y);
  EXPECT_EQ(41, StarList.front().x);
  EXPECT_EQ(18467 % 480, StarList.front().y);
}

TEST_F(SceneTest, ColoursArePixelValuesOfTheSixteenBitDisplay) {
  const struct {
    const char* name;
    // Pixels hold five bits of red, six of green and five of blue: 0xFB20 splits into 31, 25 and
    // 0.
    PixelColor colour, expected;
  } colours[] = {
      {"Background", ColorBackground, 0x0861}, {"White", ColorWhite, 0xFFFF}, {"Blue", ColorBlue, 0x001F},
      {"Red", ColorRed, 0xC800},   {"Green", ColorGreen, 0x07E0},   {"Orange", ColorOrange, 0xFB20},
      {"Yellow", ColorYellow, 0xFFE5}, {"Violet", ColorViolet, 0xB016}, {"Olive", ColorOlive, 0x9D4C},
      {"Gray", ColorGray, 0x7BCF},  {"Silver", ColorSilver, 0xC618}, {"Slate", ColorSlate, 0x9D55},
      {"Maroon", ColorMaroon, 0x8000},
  };
  for (const auto& c : colours) EXPECT_EQ(c.expected, c.colour) << c.name;
}

TEST_F(SceneTest, SheetsHoldTheirCellsWithTheKeyAround) {
  // The width is the one SetUp handed to CopySurface and would be 0 had the copy failed; the
  // height comes from the surface itself.
  EXPECT_EQ(48, stars_.width);
  EXPECT_EQ(16, stars_.height);
  EXPECT_EQ(576, ships_.width);
  EXPECT_EQ(256, ships_.height);
  EXPECT_EQ(ColorKey, stars_.At(0, 0));
  EXPECT_EQ(ColorKey, ships_.At(0, 0));
  for (int phase = 0; phase < 3; phase++) EXPECT_NE(ColorKey, stars_.At(phase * 16 + 8, 8)) << phase;
  for (int k = 0; k < 32; k++) EXPECT_NE(ColorKey, ships_.At((k % 8) * 72 + 36, (k / 8) * 64 + 30)) << k;
}

// Without data/ the sheets stay empty and the frame draws only the background and the text.
TEST_F(SceneTest, MissingSheetsLeaveOnlyBackgroundAndText) {
  // mkdtemp writes the directory's name over the X's, so this must be a writable array.
  char dir[] = "/tmp/scene-no-data-XXXXXX";
  ASSERT_NE(nullptr, mkdtemp(dir));
  ASSERT_EQ(0, chdir(dir));
  // SetUp has already run InitGame with the sheets present; the lists are emptied so the second
  // call starts without the first one's stars and frames.
  StarList.clear();
  Ship.frames.clear();
  InitGame();
  EXPECT_EQ(nullptr, pStarSheet);
  EXPECT_EQ(nullptr, pShipSheet);
  GameFrame();
  int text = 0;
  for (int y = 0; y < 600; y++) {
    for (int x = 0; x < 800; x++) {
      if (ReadPixel(x, y) == ColorBackground) continue;
      ASSERT_TRUE(x < 80 && y < 24) << "drawn at (" << x << ", " << y << ")";
      text++;
    }
  }
  // Without this count, a frame that drew nothing at all would pass the loop.
  EXPECT_GT(text, 0);
  rmdir(dir);
}

// At 8 bits the display takes data/palette.bmp; magenta is index 254 there and nowhere else,
// so the sheets' transparent pixels become the 8-bit key.
TEST(EightBitScene, PaletteServesTheSheets) {
  // SceneTest opens a 16-bit display, so this test does its own setup and must release DirectDraw
  // itself at the end.
  ASSERT_EQ(0, chdir(GAME_SOURCE_DIR));
  ScreenWidth = 800;
  ScreenHeight = 600;
  AppActive = 1;
  ASSERT_TRUE(InitDirectDraw(MainWindow, 8));
  int magentas = 0;
  for (const PALETTEENTRY& e : PaletteEntries) magentas += e.peRed == 255 && e.peGreen == 0 && e.peBlue == 255;
  EXPECT_EQ(1, magentas);
  EXPECT_EQ(255, PaletteEntries[254].peRed);
  EXPECT_EQ(0, PaletteEntries[254].peGreen);
  EXPECT_EQ(255, PaletteEntries[254].peBlue);
  InitGame();
  ASSERT_NE(nullptr, pStarSheet);
  int pitch = 0, height = 0;
  ASSERT_TRUE(GetSurfacePitch(pStarSheet, pitch, height));
  const BYTE* stars = (const BYTE*)LockSurface(pStarSheet);
  ASSERT_NE(nullptr, stars);
  EXPECT_EQ(254, stars[0]);             // a corner of the first cell: transparent
  // One byte is one pixel here, and rows are pitch bytes apart, which may exceed the sheet's
  // width.
  EXPECT_NE(254, stars[8 * pitch + 8]);  // the star's centre
  UnlockSurface(pStarSheet);
  ReleaseDirectDraw();
}
