// Bitmap transfer: every depth converted to the buffer's format, clipped, never reading
// outside the given rows.
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "canvas.h"
#include "testing/seam.h"

namespace {

// Draws a 2 by 2 picture of four different colours through StretchDIBits and compares chosen
// canvas pixels with known values. Image builds the header, colour table and padded rows in
// memory, and a test may alter the header before drawing. Each Canvas starts filled with 0xAB
// bytes, so a pixel that was not written stays recognisable. The cases vary source depth and row
// order, then palette matching, clipping, source position, header validity and memory.
struct Image {
  // A 2 by 2 bitmap: top row red, white; bottom row magenta, black.
  explicit Image(int bits, bool topDown = false) : info(sizeof(BITMAPINFOHEADER) + 1024, 0) {
    // The fields not set below stay 0 from the fill; biClrUsed 0 means a full table at 8 bits, 256
    // entries of 4 bytes, hence the extra 1024.
    BITMAPINFOHEADER& h = *reinterpret_cast<BITMAPINFOHEADER*>(info.data());
    h.biSize = sizeof h;
    h.biWidth = 2;
    h.biHeight = topDown ? -2 : 2;
    h.biPlanes = 1;
    h.biBitCount = (WORD)bits;
    struct Rgb { BYTE r, g, b; } top[2] = {{255, 0, 0}, {255, 255, 255}}, bottom[2] = {{255, 0, 255}, {0, 0, 0}};
    RGBQUAD* table = reinterpret_cast<RGBQUAD*>(info.data() + sizeof h);
    // RGBQUAD lists blue first, so {0, 0, 255, 0} is red.
    table[5] = RGBQUAD{0, 0, 255, 0}, table[6] = RGBQUAD{255, 255, 255, 0};
    table[7] = RGBQUAD{255, 0, 255, 0}, table[8] = RGBQUAD{0, 0, 0, 0};
    // Rows are padded to 4 bytes: at 24 bits, 6 bytes of pixels take 8.
    size_t rowBytes = (2 * bits / 8 + 3) & ~3u;
    rows.assign(rowBytes * 2, 0);
    auto put = [&](int storedRow, const Rgb* line, int firstIndex) {
      BYTE* p = rows.data() + storedRow * rowBytes;
      for (int x = 0; x < 2; x++) {
        const Rgb& c = line[x];
        if (bits == 8) p[x] = (BYTE)(firstIndex + x);
        if (bits == 16) {
          // Uncompressed 16-bit pixels are 5-5-5, so red is stored as 0x7C00 and must come out as
          // 0xF800 on a 5-6-5 canvas.
          WORD v = (WORD)((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3));
          p[2 * x] = (BYTE)v, p[2 * x + 1] = (BYTE)(v >> 8);
        }
        if (bits == 24) p[3 * x] = c.b, p[3 * x + 1] = c.g, p[3 * x + 2] = c.r;
        if (bits == 32) p[4 * x] = c.b, p[4 * x + 1] = c.g, p[4 * x + 2] = c.r, p[4 * x + 3] = 0x77;
      }
    };
    // A positive height stores the bottom row first, so the top row goes to stored row 1.
    put(topDown ? 0 : 1, top, 5);
    put(topDown ? 1 : 0, bottom, 7);
  }
  const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
  std::vector<BYTE> info;
  std::vector<BYTE> rows;  // exactly the rows: anything read beyond is caught by the sanitizer
};

// The parameter is the source image's bits per pixel.
class Depths : public ::testing::TestWithParam<int> {};

TEST_P(Depths, ConvertToSixteenAndThirtyTwoBits) {
  for (bool topDown : {false, true}) {
    Image image(GetParam(), topDown);
    Canvas t16(2, 2, 16, 0xAB), t32(2, 2, 32, 0xAB);
    EXPECT_EQ(StretchDIBits(t16.dc, 0, 0, 2, 2, 0, 0, 2, 2, image.rows.data(), image.Info(), DIB_RGB_COLORS, SRCCOPY), 2);
    EXPECT_EQ(StretchDIBits(t32.dc, 0, 0, 2, 2, 0, 0, 2, 2, image.rows.data(), image.Info(), DIB_RGB_COLORS, SRCCOPY), 2);
    EXPECT_EQ(t16.At(0, 0), 0xF800u);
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

// No entry but black matches exactly: pure red must settle for {240, 10, 10}. Entry 0 and those
// from 4 up are all black, so the expected 0 also requires the first of equal entries.
TEST(Stretch, EightBitTargetsTakeTheNearestEntry) {
  PALETTEENTRY palette[256] = {};
  palette[1] = PALETTEENTRY{240, 10, 10, 0};
  palette[2] = PALETTEENTRY{250, 250, 250, 0};
  palette[3] = PALETTEENTRY{250, 0, 250, 0};
  Image image(24);
  Canvas t(2, 2, 8, 0xAB, palette);
  StretchDIBits(t.dc, 0, 0, 2, 2, 0, 0, 2, 2, image.rows.data(), image.Info(), DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(t.At(0, 0), 1u);
  EXPECT_EQ(t.At(1, 0), 2u);
  EXPECT_EQ(t.At(0, 1), 3u);
  EXPECT_EQ(t.At(1, 1), 0u);
}

TEST(Stretch, ClippedToTheBufferAndScaled) {
  Image image(24);
  Canvas t(3, 3, 16, 0xAB);
  // Only destination pixels 0 and 1 on each axis fit the canvas; at double size both show source
  // pixel 0.
  StretchDIBits(t.dc, 1, 1, 4, 4, 0, 0, 2, 2, image.rows.data(), image.Info(), DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(t.At(0, 0), 0xABABu);  // untouched
  EXPECT_EQ(t.At(1, 1), 0xF800u);
  EXPECT_EQ(t.At(2, 2), 0xF800u);  // the top-left bitmap pixel, doubled
  // Only the last destination pixel on each axis lands on the canvas, at (0, 0).
  StretchDIBits(t.dc, -1, -1, 2, 2, 0, 0, 2, 2, image.rows.data(), image.Info(), DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(t.At(0, 0), 0u);  // the bottom-right bitmap pixel
}

TEST(Stretch, SourceOutsideTheImageReadsNothing) {
  Image image(32);
  Canvas t(4, 4, 32, 0xAB);
  // Column 3 maps to source column 2, one past the image, so the corner must keep its fill.
  StretchDIBits(t.dc, 0, 0, 4, 4, -1, -1, 4, 4, image.rows.data(), image.Info(), DIB_RGB_COLORS, SRCCOPY);
  StretchDIBits(t.dc, 0, 0, 4, 4, 1, 1, 8, 8, image.rows.data(), image.Info(), DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(t.At(3, 3), 0xABABABABu);
}

TEST(Stretch, UnsupportedBitmapsAreRefused) {
  Canvas t(2, 2, 16, 0xAB);
  // The unary plus turns each lambda into a plain function pointer, giving the list a single
  // element type.
  for (auto spoil : {+[](BITMAPINFOHEADER& x) { x.biCompression = BI_RLE8; },
                     +[](BITMAPINFOHEADER& x) { x.biBitCount = 2; }, +[](BITMAPINFOHEADER& x) { x.biWidth = 0; },
                     +[](BITMAPINFOHEADER& x) { x.biBitCount = 64; }, +[](BITMAPINFOHEADER& x) { x.biSize = 16; },
                     +[](BITMAPINFOHEADER& x) { x.biCompression = 5; }}) {
    // A new image each round keeps the spoiled fields from adding up.
    Image fresh(24);
    BITMAPINFOHEADER& f = *reinterpret_cast<BITMAPINFOHEADER*>(fresh.info.data());
    spoil(f);
    EXPECT_EQ(StretchDIBits(t.dc, 0, 0, 2, 2, 0, 0, 2, 2, fresh.rows.data(), fresh.Info(), DIB_RGB_COLORS, SRCCOPY), 0);
  }
  EXPECT_EQ(t.At(0, 0), 0xABABu);
}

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
