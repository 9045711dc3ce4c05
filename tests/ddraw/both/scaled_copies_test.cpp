// Scaled copies between surfaces in video memory, where the framework makes its sheets: every
// destination pixel is the source pixel under its centre, its value unchanged, as copies from
// system memory are on both platforms.
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include "display_fixture.h"

namespace {

WORD Noise(int x, int y) { return (WORD)((x * 40503u + y * 2654435761u) >> 7); }

TEST_F(Layer, ScaledCopyInVideoMemoryTakesTheNearestPixelUnchanged) {
  DIFFERS_UNDER_WINE("its OpenGL renderer filters scaled copies between video-memory surfaces (the GL "
                     "driver's linear filter: neighbours blended, the last column with what lies past it); "
                     "its software renderer makes no video-memory surfaces");
  const int W = 37, H = 23;
  IDirectDrawSurface7* source = Make(W, H, DDSCAPS_VIDEOMEMORY);
  IDirectDrawSurface7* target = Make(2 * W + 1, 2 * H, DDSCAPS_VIDEOMEMORY);
  ASSERT_NE(source, nullptr);
  ASSERT_NE(target, nullptr);
  for (int y = 0; y < H; y++)
    for (int x = 0; x < W; x++) SetPixel(source, x, y, Noise(x, y));
  RECT d = {0, 0, 2 * W, 2 * H};
  ASSERT_EQ(target->Blt(&d, source, NULL, DDBLT_WAIT, NULL), DD_OK);
  int wrong = 0;
  std::string first;
  for (int y = 0; y < 2 * H; y++)
    for (int x = 0; x < 2 * W; x++) {
      WORD got = Pixel(target, x, y), want = Noise(x / 2, y / 2);
      if (got != want && wrong++ < 8) {
        char line[80];
        snprintf(line, sizeof line, " (%d,%d) %04X for %04X", x, y, got, want);
        first += line;
      }
    }
  EXPECT_EQ(wrong, 0) << first;
  EXPECT_EQ(Pixel(target, 2 * W, 0), 0);  // the column past the copy is left
}

}  // namespace
