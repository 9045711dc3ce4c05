// Bitmap transfer: every depth converted to the target's format, clipped, scaled, and bad
// bitmaps refused.
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "surface_canvas.h"
#include "two_by_two_image.h"

namespace {

// Draws the 2 by 2 image onto small canvases with StretchDIBits and compares the pixels read back
// with exact values. The canvases start filled with 0xAB bytes, so a pixel the transfer skipped
// differs from one drawn black. Dc() is called afresh for each transfer because At() gives the
// context back before it reads.
class Depths : public ::testing::TestWithParam<int> {};

TEST_P(Depths, ConvertToSixteenAndThirtyTwoBits) {
  for (bool topDown : {false, true}) {
    Image image(GetParam(), topDown);
    SurfaceCanvas t16(2, 2, 16, 0xAB), t32(2, 2, 32, 0xAB);
    EXPECT_EQ(StretchDIBits(t16.Dc(), 0, 0, 2, 2, 0, 0, 2, 2, image.rows.data(), image.Info(), DIB_RGB_COLORS, SRCCOPY), 2);
    EXPECT_EQ(StretchDIBits(t32.Dc(), 0, 0, 2, 2, 0, 0, 2, 2, image.rows.data(), image.Info(), DIB_RGB_COLORS, SRCCOPY), 2);
    EXPECT_EQ(t16.At(0, 0), 0xF800u);
    // White from a 16-bit image has 5 bits of green, 31, which must widen to the full 63 here, not
    // to 62.
    EXPECT_EQ(t16.At(1, 0), 0xFFFFu);
    EXPECT_EQ(t16.At(0, 1), 0xF81Fu);
    EXPECT_EQ(t16.At(1, 1), 0u);
    // The fourth byte of a 32-bit image (0x77 here) is kept on a 32-bit target, as the
    // platform keeps it.
    DWORD fourth = GetParam() == 32 ? 0x77000000u : 0u;
    EXPECT_EQ(t32.At(0, 0), 0xFF0000u | fourth);
    EXPECT_EQ(t32.At(1, 0), 0xFFFFFFu | fourth);
    EXPECT_EQ(t32.At(0, 1), 0xFF00FFu | fourth);
    EXPECT_EQ(t32.At(1, 1), fourth);
  }
}

INSTANTIATE_TEST_SUITE_P(Bits, Depths, ::testing::Values(8, 16, 24, 32));

// Red is 425 in squared distance from entry 1 (15, 10 and 10 off) and far more from the others.
// Black matches entry 0 and the zeroed entries from 4 up, and the lowest index is expected.
TEST(Stretch, EightBitTargetsTakeTheNearestEntry) {
  PALETTEENTRY palette[256] = {};
  palette[1] = PALETTEENTRY{240, 10, 10, 0};
  palette[2] = PALETTEENTRY{250, 250, 250, 0};
  palette[3] = PALETTEENTRY{250, 0, 250, 0};
  Image image(24);
  SurfaceCanvas t(2, 2, 8, 0xAB, palette);
  StretchDIBits(t.Dc(), 0, 0, 2, 2, 0, 0, 2, 2, image.rows.data(), image.Info(), DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(t.At(0, 0), 1u);
  EXPECT_EQ(t.At(1, 0), 2u);
  EXPECT_EQ(t.At(0, 1), 3u);
  EXPECT_EQ(t.At(1, 1), 0u);
}

TEST(Stretch, ClippedToTheBufferAndScaled) {
  Image image(24);
  SurfaceCanvas t(3, 3, 16, 0xAB);
  // Each bitmap pixel covers 2 by 2 target pixels: columns 1 and 2 take bitmap column 0, while 3
  // and 4 fall outside the 3-wide canvas.
  StretchDIBits(t.Dc(), 1, 1, 4, 4, 0, 0, 2, 2, image.rows.data(), image.Info(), DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(t.At(0, 0), 0xABABu);  // untouched
  EXPECT_EQ(t.At(1, 1), 0xF800u);
  EXPECT_EQ(t.At(2, 2), 0xF800u);  // the top-left bitmap pixel, doubled
  StretchDIBits(t.Dc(), -1, -1, 2, 2, 0, 0, 2, 2, image.rows.data(), image.Info(), DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(t.At(0, 0), 0u);  // the bottom-right bitmap pixel
}

TEST(Stretch, SourceOutsideTheImageReadsNothing) {
  Image image(32);
  SurfaceCanvas t(4, 4, 32, 0xAB);
  // Unscaled, target column 3 maps to bitmap column -1 + 3 = 2, just past the last one.
  StretchDIBits(t.Dc(), 0, 0, 4, 4, -1, -1, 4, 4, image.rows.data(), image.Info(), DIB_RGB_COLORS, SRCCOPY);
  // Here two source columns go to each target column, so column 3 starts at 1 + 3 * 2 = 7, also
  // outside.
  StretchDIBits(t.Dc(), 0, 0, 4, 4, 1, 1, 8, 8, image.rows.data(), image.Info(), DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(t.At(3, 3), 0xABABABABu);
}

TEST(Stretch, UnsupportedBitmapsAreRefused) {
  SurfaceCanvas t(2, 2, 16, 0xAB);
  // The plus turns each lambda into a plain function pointer, giving the list one element type.
  for (auto spoil : {+[](BITMAPINFOHEADER& x) { x.biCompression = BI_RLE8; },
                     +[](BITMAPINFOHEADER& x) { x.biBitCount = 2; }, +[](BITMAPINFOHEADER& x) { x.biWidth = 0; },
                     +[](BITMAPINFOHEADER& x) { x.biBitCount = 64; }, +[](BITMAPINFOHEADER& x) { x.biSize = 16; },
                     +[](BITMAPINFOHEADER& x) { x.biCompression = 5; }}) {
    // A new image for each round keeps the spoiled fields from adding up.
    Image fresh(24);
    BITMAPINFOHEADER& f = *reinterpret_cast<BITMAPINFOHEADER*>(fresh.info.data());
    spoil(f);
    EXPECT_EQ(StretchDIBits(t.Dc(), 0, 0, 2, 2, 0, 0, 2, 2, fresh.rows.data(), fresh.Info(), DIB_RGB_COLORS, SRCCOPY), 0);
  }
  EXPECT_EQ(t.At(0, 0), 0xABABu);
}

}  // namespace
