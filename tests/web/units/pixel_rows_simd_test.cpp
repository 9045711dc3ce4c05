// The row kernels' WebAssembly SIMD code gives what the formulas give: every 5-6-5 value
// widened in the page's channel order and the others, and keyed copies of rows of widths
// around the vector's and of any start, at the plain code level and the vector one.
#include <gtest/gtest.h>

#include <vector>

#include "pixels/pixel_rows.h"
#include "seam_points.h"

namespace {

// Each field's bits repeated below themselves to fill 8, as pixel_rows.h says.
uint32_t Widened(uint32_t p, RgbShifts f) {
  uint32_t r = p >> 11, g = (p >> 5) & 63, b = p & 31;
  return (r << 3 | r >> 2) << f.red | (g << 2 | g >> 4) << f.green | (b << 3 | b >> 2) << f.blue;
}

class PixelRowsSimd : public testing::TestWithParam<int> {
 protected:
  // The program's own seam side is linked: its limit is set here directly.
  void SetUp() override { SeamPixelCodeLimit = GetParam(); }
  void TearDown() override { SeamPixelCodeLimit = 2; }
};
INSTANTIATE_TEST_SUITE_P(CodeLevels, PixelRowsSimd, testing::Values(0, 1));

TEST_P(PixelRowsSimd, EveryFiveSixFiveValueWidensAsTheFormulaSays) {
  std::vector<uint16_t> all(65536 + 13);
  for (size_t i = 0; i < all.size(); i++) all[i] = (uint16_t)i;
  for (RgbShifts f : {RgbShifts{0, 8, 16}, RgbShifts{16, 8, 0}, RgbShifts{24, 16, 8}}) {
    for (int start : {0, 1, 3}) {
      std::vector<uint32_t> out(all.size() - start, 0xDEADBEEF);
      Convert565Row(all.data() + start, out.data(), (int)out.size(), f);
      for (size_t i = 0; i < out.size(); i++)
        ASSERT_EQ(out[i], Widened(all[i + start], f)) << "value " << all[i + start] << " shifts " << f.red;
    }
  }
}

TEST_P(PixelRowsSimd, KeyedRowsLeaveTheDestinationWhereTheSourceIsTheKey) {
  const uint16_t key = 0xF81F;
  for (int width : {1, 7, 8, 9, 16, 17, 33, 72}) {
    for (int start : {0, 1, 5}) {
      const int height = 3, pitch = 2 * (width + 8);
      std::vector<uint16_t> src((size_t)pitch * height), dst((size_t)pitch * height), want;
      for (size_t i = 0; i < src.size(); i++) {
        // Runs of key, of opaque pixels and mixed ones, different in every row.
        bool keyed = (i / 8) % 3 == 0 || (i % 5 == 2);
        src[i] = keyed ? key : (uint16_t)(i * 977 + 1);
        dst[i] = (uint16_t)(i * 31 + 7);
      }
      want = dst;
      for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
          size_t at = (size_t)y * pitch / 2 + start + x;
          if (src[at] != key) want[at] = src[at];
        }
      KeyedRows16(reinterpret_cast<uint8_t*>(dst.data() + start), pitch,
                  reinterpret_cast<const uint8_t*>(src.data() + start), pitch, width, height, key);
      ASSERT_EQ(dst, want) << "width " << width << " start " << start;
    }
  }
}

}  // namespace
