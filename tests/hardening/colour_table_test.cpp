// 8-bit sheets whose colour table is shorter than the file's 256 entries: the count the
// header gives (biClrUsed) is the number of colours, indices past it give black, and a file
// that ends inside its table is refused.
#include <gtest/gtest.h>

#include <vector>

#include "fuzz/entry/fuzz_support.h"

namespace {

// A 2 by 1 sheet with indices 1 and 200; entry i of its table is (i, 255 - i, i / 2).
std::vector<uint8_t> TwoPixelSheet(uint32_t coloursUsed) {
  std::vector<uint8_t> f = PatternBitmap(2, 1, 8);
  for (int i = 0; i < 4; i++) f[46 + i] = (uint8_t)(coloursUsed >> (8 * i));
  f[1078] = 1, f[1079] = 200;
  return f;
}

std::vector<DWORD> LoadedPixels(const std::vector<uint8_t>& file) {
  std::vector<DWORD> pixels;
  WriteScratchFile("sheet.bmp", file.data(), file.size());
  IDirectDrawSurface7* sheet = LoadBitmapSurface("sheet.bmp");
  if (sheet == NULL) return pixels;
  int pitch = 0, height = 0;
  if (GetSurfacePitch(sheet, pitch, height)) {
    const WORD* row = static_cast<const WORD*>(LockSurface(sheet));
    if (row) pixels = {row[0], row[1]};
    UnlockSurface(sheet);
  }
  sheet->Release();
  return pixels;
}

class ColourTables : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartFuzzDisplay(32, 24, 16)); }
  void TearDown() override { StopFuzzDisplay(); }
};

const DWORD Entry1 = 0x07E0;                                    // (1, 254, 0) at 5-6-5
const DWORD Entry200 = (200 >> 3) << 11 | (55 >> 2) << 5 | 100 >> 3;  // (200, 55, 100)

TEST_F(ColourTables, AllEntriesCountWhenTheHeaderGivesNoNumber) {
  EXPECT_EQ(LoadedPixels(TwoPixelSheet(0)), (std::vector<DWORD>{Entry1, Entry200}));
}

TEST_F(ColourTables, IndicesPastTheColoursUsedAreBlack) {
  EXPECT_EQ(LoadedPixels(TwoPixelSheet(2)), (std::vector<DWORD>{Entry1, 0}));
  EXPECT_EQ(LoadedPixels(TwoPixelSheet(201)), (std::vector<DWORD>{Entry1, Entry200}));
  EXPECT_EQ(LoadedPixels(TwoPixelSheet(100000)), (std::vector<DWORD>{Entry1, Entry200}));  // more than 256: all
}

TEST_F(ColourTables, AFileThatEndsInsideItsTableIsRefused) {
  std::vector<uint8_t> file = TwoPixelSheet(2);
  file.resize(54 + 2 * 4 + 4);  // two entries and the row, as a writer of short tables lays them out
  EXPECT_TRUE(LoadedPixels(file).empty());
}

}  // namespace
