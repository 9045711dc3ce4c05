/*
 * Runs the rectangle, frame and bevel drawing calls on the screen surface and compares the exact
 * pixels they change. Each table case pairs a drawing closure with its expected pixel set; the
 * parameterized test paints a background, runs the closure and scans for differences. Sets ignore
 * drawing order and count a shared corner once. Bevels, the full-screen fill and the inactive
 * state have their own tests, which read pixels directly.
 */
#include <functional>
#include <set>

#include "video_fixture.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// The pixels of a rectangle (x, y, w, h), for building expected sets.
Pixels Box(int x, int y, int w, int h) {
  // The far edges are excluded: Box(10, 20, 3, 2) holds x 10 to 12 and y 20 to 21. A zero or
  // negative size gives an empty set.
  Pixels p;
  for (int j = y; j < y + h; j++)
    for (int i = x; i < x + w; i++) p.insert({i, j});
  return p;
}

Pixels Join(std::initializer_list<Pixels> parts) {
  Pixels all;
  for (const Pixels& p : parts) all.insert(p.begin(), p.end());
  return all;
}

// The two must differ, or a drawn pixel could not be told from an untouched one.
const DWORD Background = 0x0861, Colour = 0xF800;

// The closure is stored when the tests are registered, before any display exists. It reads pScreen
// only when it runs, after StartDisplay.
struct DrawCase {
  const char* name;
  std::function<void()> draw;
  Pixels expected;  // the pixels that take Colour, within a 64 by 64 corner plus the screen's last rows and columns
};

class Draws : public VideoTest, public ::testing::WithParamInterface<DrawCase> {};

// Each pixel read locks the surface, so only 58496 of the 480000 pixels are scanned: the corner
// and the last 40 rows and columns. A stray pixel elsewhere goes unseen, so new cases should draw
// inside these areas. A wrong colour is reported and still counted as changed.
Pixels Changed() {
  Pixels changed;
  for (int y = 0; y < 600; y++)
    for (int x = 0; x < 800; x++)
      if ((x < 64 && y < 64) || x >= 760 || y >= 560) {
        DWORD p = SurfacePixel(pScreen, x, y);
        if (p != Background) {
          EXPECT_EQ(p, Colour) << x << "," << y;
          changed.insert({x, y});
        }
      }
  return changed;
}

TEST_P(Draws, SetExactlyTheirPixels) {
  StartDisplay(16);
  FillSurface(pScreen, Background);
  GetParam().draw();
  EXPECT_EQ(Changed(), GetParam().expected);
}

// A plain fill is drawn whole or not at all. From W - 5 a width of 5 ends at 800 and is drawn;
// from W - 4 it would end at 801 and nothing is.
const int W = 800, H = 600;
const DWORD C = Colour;

// Clipped fills draw the overlap: 10 to 19 against a window from (15, 12) leaves 5 by 8, which
// must itself fit the screen. Frame edges stand or fall separately, so a frame from -1 of width 20
// keeps its right edge at 18. In a clipped frame the top and left edges show only when strictly
// inside the window's start, while the bottom and right may lie on its last row and column; hence
// a frame equal to its window shows just those two.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, Draws,
    ::testing::Values(
        DrawCase{"Fill", [] { FillRectangle(10, 20, 3, 2, C); }, Box(10, 20, 3, 2)},
        DrawCase{"FillZeroWidth", [] { FillRectangle(10, 20, 0, 2, C); }, {}},
        DrawCase{"FillZeroHeight", [] { FillRectangle(10, 20, 2, 0, C); }, {}},
        DrawCase{"FillPastLeft", [] { FillRectangle(-1, 0, 5, 5, C); }, {}},
        DrawCase{"FillPastTop", [] { FillRectangle(0, -1, 5, 5, C); }, {}},
        DrawCase{"FillPastRight", [] { FillRectangle(W - 4, 0, 5, 5, C); }, {}},
        DrawCase{"FillPastBottom", [] { FillRectangle(0, H - 4, 5, 5, C); }, {}},
        DrawCase{"FillCorner", [] { FillRectangle(W - 5, H - 5, 5, 5, C); }, Box(W - 5, H - 5, 5, 5)},
        DrawCase{"FillInverted", [] { FillRectangle(10, 10, -3, 3, C); }, {}},
        DrawCase{"Frame", [] { DrawFrame(10, 10, 5, 4, C); },
                 Join({Box(10, 10, 5, 1), Box(10, 13, 5, 1), Box(10, 10, 1, 4), Box(14, 10, 1, 4)})},
        DrawCase{"FrameOnePixel", [] { DrawFrame(3, 4, 1, 1, C); }, Box(3, 4, 1, 1)},
        DrawCase{"FramePastLeftKeepsRightEdge", [] { DrawFrame(-1, 10, 20, 20, C); }, Box(18, 10, 1, 20)},
        DrawCase{"FrameOn", [] { DrawFrameOn(1, 1, 2, 2, C, pScreen); }, Box(1, 1, 2, 2)},
        DrawCase{"ClippedInside", [] { FillRectangleClipped(10, 10, 4, 4, 0, 0, 50, 50, C); }, Box(10, 10, 4, 4)},
        DrawCase{"ClippedOverlap", [] { FillRectangleClipped(10, 10, 10, 10, 15, 12, 50, 50, C); },
                 Box(15, 12, 5, 8)},
        DrawCase{"ClippedOutside", [] { FillRectangleClipped(10, 10, 4, 4, 20, 20, 10, 10, C); }, {}},
        DrawCase{"ClippedPastScreen", [] { FillRectangleClipped(W - 5, 0, 10, 5, W - 5, 0, 10, 5, C); }, {}},
        DrawCase{"ClippedOn", [] { FillRectangleClippedOn(0, 0, 10, 10, 2, 3, 4, 5, C, pScreen); }, Box(2, 3, 4, 5)},
        DrawCase{"FrameClippedEqualToWindow", [] { DrawFrameClipped(10, 10, 10, 10, 10, 10, 10, 10, C); },
                 Join({Box(10, 19, 10, 1), Box(19, 10, 1, 10)})},
        DrawCase{"FrameClippedLarger", [] { DrawFrameClipped(5, 5, 30, 30, 10, 10, 10, 10, C); }, {}},
        DrawCase{"FrameClippedInside", [] { DrawFrameClipped(11, 11, 8, 8, 10, 10, 10, 10, C); },
                 Join({Box(11, 11, 8, 1), Box(11, 18, 8, 1), Box(11, 11, 1, 8), Box(18, 11, 1, 8)})},
        DrawCase{"FrameClippedTopAbove", [] { DrawFrameClipped(12, 5, 6, 10, 10, 10, 10, 10, C); },
                 Join({Box(12, 14, 6, 1), Box(12, 10, 1, 5), Box(17, 10, 1, 5)})},
        DrawCase{"FrameClippedOn", [] { DrawFrameClippedOn(11, 11, 3, 3, 10, 10, 10, 10, C, pScreen); },
                 Join({Box(11, 11, 3, 1), Box(11, 13, 3, 1), Box(11, 11, 1, 3), Box(13, 11, 1, 3)})}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

TEST_F(VideoTest, FillCoversTheWholeScreen) {
  StartDisplay(16);
  FillRectangle(0, 0, ScreenWidth, ScreenHeight, 0xBEEF);
  // Here the fill colour is passed as the background, so an empty result means every pixel was
  // painted.
  EXPECT_TRUE(ChangedPixels(pScreen, 800, 600, 0xBEEF).empty());
}

TEST_F(VideoTest, BevelColoursItsEdges) {
  StartDisplay(16);
  FillSurface(pScreen, Background);
  DrawBevel(10, 10, 5, 4, 0x1111, 0x2222);
  // The first colour owns the whole top row and left column, including the corners (14, 10) and
  // (10, 13). The second therefore starts one pixel in, at 11.
  for (int x = 10; x <= 14; x++) EXPECT_EQ(SurfacePixel(pScreen, x, 10), 0x1111u) << x;
  for (int y = 10; y <= 13; y++) EXPECT_EQ(SurfacePixel(pScreen, 10, y), 0x1111u) << y;
  for (int x = 11; x <= 14; x++) EXPECT_EQ(SurfacePixel(pScreen, x, 13), 0x2222u) << x;
  for (int y = 11; y <= 13; y++) EXPECT_EQ(SurfacePixel(pScreen, 14, y), 0x2222u) << y;
  // 8 pixels of the first colour and 6 of the second make 14, so the inside is untouched. This is
  // counted before the next bevel adds a pixel to the same area.
  EXPECT_EQ(ChangedPixels(pScreen, 30, 30, Background).size(), 14u);
  // With all edges on one pixel, the first colour must remain.
  DrawBevelOn(20, 20, 1, 1, 0x3333, 0x4444, pScreen);
  EXPECT_EQ(SurfacePixel(pScreen, 20, 20), 0x3333u);
}

TEST_F(VideoTest, NothingIsDrawnWhileInactive) {
  StartDisplay(16);
  FillSurface(pScreen, Background);
  // Set after the background fill. Every call below has a size and place that would draw if
  // active, so the state alone must stop it.
  AppActive = 0;
  FillRectangle(0, 0, 10, 10, C);
  FillRectangleOn(0, 0, 10, 10, C, pScreen);
  FillRectangleClipped(0, 0, 10, 10, 0, 0, 20, 20, C);
  FillRectangleClippedOn(0, 0, 10, 10, 0, 0, 20, 20, C, pScreen);
  DrawFrame(1, 1, 5, 5, C);
  DrawFrameOn(1, 1, 5, 5, C, pScreen);
  DrawBevel(1, 1, 5, 5, C, C);
  DrawBevelOn(1, 1, 5, 5, C, C, pScreen);
  DrawFrameClipped(1, 1, 5, 5, 0, 0, 20, 20, C);
  DrawFrameClippedOn(1, 1, 5, 5, 0, 0, 20, 20, C, pScreen);
  // One scan serves all ten calls, since they all aim inside this 30 by 30 area with a colour
  // other than the background.
  EXPECT_TRUE(ChangedPixels(pScreen, 30, 30, Background).empty());
}

}  // namespace
