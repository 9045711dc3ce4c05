// Rectangles whose edges, as position plus size, leave the 32-bit range: each one here lies
// off the screen or is empty and must change no pixel; each near twin inside the range draws.
// Summed in 32 bits, three of them wrapped around onto the screen and drew: the empty windows
// of the clipped fill and frame, and the sprite's height below INT_MIN + 1. In the others the
// wrapped sum too gave a rectangle that the device refuses; they are boundary checks that the
// edges, cut to the range, still lie off the screen or the sheet.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "testing/seam.h"
#include "video/video.h"
#include "screen_pixels.h"

namespace {

IDirectDrawSurface7* Sheet;

struct Case {
  const char* name;
  std::function<void()> draw;
  bool draws;  // the in-range twins draw something
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class IntRange : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    TestRecordMessageBoxes();
    ScreenWidth = 64;
    ScreenHeight = 48;
    AppActive = 1;
    ASSERT_TRUE(InitDirectDraw(NULL, 16));
    Sheet = CreateOffscreenSurface(64, 64);
    ASSERT_NE(Sheet, nullptr);
    ASSERT_TRUE(SetSurfaceColorKey(Sheet));
    FillRectangleOn(0, 0, 64, 64, 0x07E0, Sheet);
    FillRectangle(0, 0, 64, 48, 0x1234);
  }
  void TearDown() override {
    Sheet->Release();
    ReleaseDirectDraw();
  }
};

TEST_P(IntRange, DrawsOnlyWhatLiesOnTheScreen) {
  std::vector<WORD> before = ScreenPixels();
  ASSERT_EQ(before.size(), 64u * 48u);
  GetParam().draw();
  EXPECT_EQ(ScreenPixels() != before, GetParam().draws);
}

const PixelColor White = 0xFFFF;

INSTANTIATE_TEST_SUITE_P(
    Edges, IntRange,
    testing::Values(
        // The window [INT_MIN, INT_MIN - 1) is empty; wrapped, its right edge became INT_MAX.
        Case{"FillClippedEmptyWindow", [] { FillRectangleClipped(10, 10, 20, 20, INT_MIN, 0, -1, 48, White); },
             false},
        Case{"FillClippedWindow", [] { FillRectangleClipped(10, 10, 20, 20, -1000, 0, 2000, 48, White); }, true},
        Case{"FrameClippedEmptyWindow", [] { DrawFrameClipped(10, 10, 20, 20, 0, INT_MIN, 64, -1, White); }, false},
        Case{"FrameClippedWindow", [] { DrawFrameClipped(10, 10, 20, 20, 0, -1000, 64, 2000, White); }, true},
        // A height below INT_MIN + 1 above the screen: wrapped, it filled the screen's height.
        Case{"SpriteNegativeHeight", [] { PutSprite(0, -1, 0, 0, 16, INT_MIN, Sheet); }, false},
        Case{"SpriteAboveTheTop", [] { PutSprite(0, -1, 0, 0, 16, 17, Sheet); }, true},
        Case{"SpriteOnNegativeWidth", [] { PutSpriteOn(-1, 0, 0, 0, INT_MIN, 16, Sheet, pScreen); }, false},
        Case{"SpriteOnLeftOfTheEdge", [] { PutSpriteOn(-1, 0, 0, 0, 17, 16, Sheet, pScreen); }, true},
        Case{"FillPastTheRange", [] { FillRectangle(INT_MAX - 5, 0, 10, 10, White); }, false},
        Case{"Fill", [] { FillRectangle(54, 0, 10, 10, White); }, true},
        Case{"FrameHuge", [] { DrawFrame(10, 10, INT_MAX, INT_MAX, White); }, false},
        Case{"BevelPastTheRange", [] { DrawBevel(INT_MAX, INT_MAX, 2, 2, White, 0); }, false},
        Case{"Frame", [] { DrawFrame(10, 10, 54, 38, White); }, true},
        Case{"ImageSourcePastTheRange", [] { PutImage(0, 0, INT_MAX - 5, 0, 10, 10, Sheet); }, false},
        Case{"Image", [] { PutImage(0, 0, 54, 0, 10, 10, Sheet); }, true}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
