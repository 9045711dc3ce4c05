// Bitmap transfer without memory for its rows.
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "both/two_by_two_image.h"
#include "canvas.h"
#include "testing/seam.h"

namespace {

// The transfer's row buffers are made before it draws: a run that cannot have them draws
// nothing and fails, the next one draws the whole picture.
TEST(Stretch, ATransferWithoutMemoryForItsRowsDrawsNothing) {
  Image image(24);
  Canvas t(2, 2, 16, 0xAB);
  EXPECT_GT(TestSweepAllocationFailures(
                [&] {
                  bool drawn = StretchDIBits(t.dc, 0, 0, 2, 2, 0, 0, 2, 2, image.rows.data(), image.Info(),
                                             DIB_RGB_COLORS, SRCCOPY) == 2;
                  if (!drawn) {
                    // The canvas is shared by all runs, so this also fails if an earlier run drew
                    // this pixel.
                    EXPECT_EQ(t.At(0, 0), 0xABABu);
                  }
                  return drawn;
                },
                [](bool) {}),
            0);
  EXPECT_EQ(t.At(0, 0), 0xF800u);
  EXPECT_EQ(t.At(0, 1), 0xF81Fu);
}

}  // namespace
