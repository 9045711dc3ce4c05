// Row kernels: the vector paths give what the plain formulas give, for every 5-6-5 value,
// every start alignment and widths that are not multiples of the vector size.
#include <gtest/gtest.h>

#include <vector>

#include "pixels/pixel_rows.h"
#include "testing/pixels_seam.h"

namespace {

uint32_t Widened(uint32_t p, RgbShifts f) {
  uint32_t r = p >> 11, g = (p >> 5) & 63, b = p & 31;
  r = (r << 3) | (r >> 2);
  g = (g << 2) | (g >> 4);
  b = (b << 3) | (b >> 2);
  return (r << f.red) | (g << f.green) | (b << f.blue);
}

// Each test runs at every code level the processor has: plain, SSE2/SSSE3, AVX2.
class PixelRows : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { TestLimitPixelRowCode(GetParam()); }
  void TearDown() override { TestLimitPixelRowCode(2); }
};
INSTANTIATE_TEST_SUITE_P(CodeLevels, PixelRows, testing::Values(0, 1, 2));

TEST_P(PixelRows, EveryFiveSixFiveValueWidensAsTheFormulaSays) {
  std::vector<uint16_t> all(65536 + 17);
  for (size_t i = 0; i < all.size(); i++) all[i] = (uint16_t)i;
  const RgbShifts layouts[] = {{16, 8, 0}, {0, 8, 16}, {24, 16, 8}};
  for (const RgbShifts& f : layouts) {
    for (int start = 0; start < 3; start++) {  // unaligned starts and odd tails
      int count = (int)all.size() - start;
      std::vector<uint32_t> out((size_t)count + 1, 0xDEADBEEF);
      Convert565Row(all.data() + start, out.data(), count, f);
      for (int i = 0; i < count; i++)
        ASSERT_EQ(Widened(all[(size_t)(start + i)], f), out[(size_t)i]) << f.red << " " << start << " " << i;
      EXPECT_EQ(0xDEADBEEFu, out[(size_t)count]) << "nothing written past the row";
    }
  }
  EXPECT_EQ(0x00FF00FFu, Widened(0xF81F, RgbShifts{16, 8, 0}));  // magenta stays magenta
}

TEST_P(PixelRows, ScaledRowsTakeTheNearestSourcePixel) {
  struct Case {
    int width, sourceWidth;
  };
  // The last pairs narrow right after widening.
  const Case cases[] = {{1024, 800}, {1280, 800}, {1600, 800}, {576, 288},   {1023, 800}, {801, 800}, {800, 800},
                        {13, 7},     {8, 1},      {7, 3},      {1024, 800},  {400, 800},  {1600, 800}, {640, 1024}};
  // Each case with a scale of its own, then all with one scale made again for each, as the
  // display's copies and presenting keep theirs.
  RowScale shared;
  for (bool reused : {false, true})
  for (const Case& c : cases) {
    RowScale own;
    RowScale& scale = reused ? shared : own;
    PrepareRowScale(&scale, c.width, c.sourceWidth);
    std::vector<uint32_t> s32((size_t)c.sourceWidth + 8);
    std::vector<uint16_t> s16((size_t)c.sourceWidth + 8);
    for (int i = 0; i < c.sourceWidth; i++) s32[(size_t)i] = 0x01000193u * (i + 1), s16[(size_t)i] = (uint16_t)(40503u * (i + 1));
    std::vector<uint32_t> o32((size_t)c.width + 1, 7);
    std::vector<uint16_t> o16((size_t)c.width + 1, 7);
    ScaleRow32(scale, s32.data(), o32.data());
    ScaleRow16(scale, s16.data(), o16.data());
    for (int x = 0; x < c.width; x++) {
      int column = (int)((long long)x * c.sourceWidth / c.width);
      ASSERT_EQ(s32[(size_t)column], o32[(size_t)x]) << c.width << "/" << c.sourceWidth << " at " << x << reused;
      ASSERT_EQ(s16[(size_t)column], o16[(size_t)x]) << c.width << "/" << c.sourceWidth << " at " << x << reused;
    }
    EXPECT_EQ(7u, o32[(size_t)c.width]);
    EXPECT_EQ(7u, o16[(size_t)c.width]);
  }
}

// The one-pass widening and conversion gives what widening then converting gives, into
// one row or two; where it has no pass it writes nothing. The usual window scales have one
// wherever the processor runs AVX2.
TEST_P(PixelRows, ScaledFiveSixFiveRowsConvertInOnePass) {
  struct Case {
    int width, sourceWidth;
    RgbShifts shifts;
    bool twice;
  };
  const Case cases[] = {{1024, 800, {16, 8, 0}, false}, {1024, 800, {16, 8, 0}, true},  {1024, 800, {0, 8, 16}, true},
                        {1600, 800, {16, 8, 0}, true},  {1280, 800, {0, 8, 16}, false}, {1064, 800, {16, 8, 0}, true},
                        {1023, 800, {16, 8, 0}, true},  {1024, 800, {24, 16, 8}, true}, {400, 800, {16, 8, 0}, true}};
  const bool avx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
  for (const Case& c : cases) {
    RowScale scale;
    PrepareRowScale(&scale, c.width, c.sourceWidth);
    std::vector<uint16_t> source((size_t)c.sourceWidth + 8);
    for (int i = 0; i < c.sourceWidth; i++) source[(size_t)i] = (uint16_t)(40503u * (i + 1));
    std::vector<uint32_t> out((size_t)c.width + 1, 7), second((size_t)c.width + 1, 7);
    bool done = Scale565Row(scale, source.data(), c.shifts, out.data(), c.twice ? second.data() : NULL);
    bool usual = c.shifts.green == 8 && c.width % 32 == 0 && c.width >= c.sourceWidth;
    if (GetParam() == 2 && avx2 && usual) {
      EXPECT_TRUE(done) << c.width << "/" << c.sourceWidth;
    }
    if (GetParam() < 2) {
      EXPECT_FALSE(done) << "only the AVX2 code has the pass";
    }
    for (int x = 0; x < c.width; x++) {
      uint32_t expected = done ? Widened(source[(size_t)((long long)x * c.sourceWidth / c.width)], c.shifts) : 7;
      ASSERT_EQ(expected, out[(size_t)x]) << c.width << "/" << c.sourceWidth << " at " << x;
      ASSERT_EQ(done && c.twice ? expected : 7, second[(size_t)x]) << c.width << "/" << c.sourceWidth << " at " << x;
    }
    EXPECT_EQ(7u, out[(size_t)c.width]);
    EXPECT_EQ(7u, second[(size_t)c.width]);
  }
}

// Runs that are all key, all opaque or mixed, rows of every width up to past two vectors.
TEST_P(PixelRows, KeyedRowsSkipOnlyTheKey) {
  const uint16_t Key = 0xF81F;
  const int Pitch = 48 * 2, Height = 3;
  for (int width = 1; width <= 40; width++) {
    std::vector<uint16_t> source(48 * Height), dest(48 * Height), expected;
    for (int y = 0; y < Height; y++)
      for (int x = 0; x < 48; x++) {
        uint16_t opaque = (uint16_t)(x * 977 + y * 31 + 1);
        // row 0 mixed (0xF81E, one off the key, is drawn), row 1 all key, row 2 all opaque
        source[(size_t)(y * 48 + x)] = y == 1 ? Key : y == 2 ? opaque : (x % 3 == 0 ? Key : x % 3 == 1 ? 0xF81E : opaque);
        dest[(size_t)(y * 48 + x)] = (uint16_t)(0x1000 + x);
      }
    expected = dest;
    for (int y = 0; y < Height; y++)
      for (int x = 0; x < width; x++)
        if (source[(size_t)(y * 48 + x)] != Key) expected[(size_t)(y * 48 + x)] = source[(size_t)(y * 48 + x)];
    KeyedRows16(reinterpret_cast<uint8_t*>(dest.data()), Pitch, reinterpret_cast<const uint8_t*>(source.data()), Pitch,
                width, Height, Key);
    ASSERT_EQ(expected, dest) << "width " << width;
  }
}

// A scale made for one pair of widths is remade for another.
TEST_P(PixelRows, ARowScaleFollowsNewWidths) {
  RowScale scale;
  PrepareRowScale(&scale, 1024, 800);
  PrepareRowScale(&scale, 16, 4);
  std::vector<uint32_t> source = {10, 20, 30, 40, 0, 0, 0, 0, 0, 0, 0, 0};
  std::vector<uint32_t> out(16);
  ScaleRow32(scale, source.data(), out.data());
  for (int x = 0; x < 16; x++) EXPECT_EQ(source[(size_t)(x / 4)], out[(size_t)x]);
}

}  // namespace
