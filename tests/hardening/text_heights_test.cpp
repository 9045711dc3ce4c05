// Text in heights no face can be sized for (past the int range, or taller than the largest
// display): it draws nothing, takes little memory, and the program still ends cleanly (the
// font cache kept an empty entry for such a height and crashed on it at exit).
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/resource.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "fuzz/entry/fuzz_support.h"
#include "gdi/fonts.h"
#include "screen_pixels.h"

namespace {

struct Height {
  int height;
  bool draws;
};

void PrintTo(const Height& h, std::ostream* out) { *out << h.height; }

long MaxResidentMegabytes() {
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

class TextHeights : public testing::TestWithParam<Height> {
 protected:
  void SetUp() override { ASSERT_TRUE(StartFuzzDisplay(64, 48, 16)); }
  void TearDown() override { StopFuzzDisplay(); }
};

TEST_P(TextHeights, DrawOnlyWhatAFaceCanBeSizedFor) {
  std::vector<WORD> before = ScreenPixels();
  long resident = MaxResidentMegabytes();
  PrintText(2, 2, GetParam().height, RGB(255, 255, 40), "WM");
  EXPECT_EQ(ScreenPixels() != before, GetParam().draws);
  EXPECT_LT(MaxResidentMegabytes() - resident, 100);
}

INSTANTIATE_TEST_SUITE_P(Heights, TextHeights,
                         testing::Values(Height{12, true}, Height{-12, true}, Height{INT_MIN, false},
                                         Height{INT_MAX, false}, Height{100000, false}, Height{-30000, false},
                                         Height{30000, false}));

// Heights past the kept ones keep no glyphs once their text is drawn, however many of them
// come in a row (each such height used to keep its face and glyphs for the whole run:
// hundreds of megabytes at a few thousand pixels).
TEST(TextHeightsInARow, LargeHeightsKeepNothingAfterTheirText) {
  ASSERT_TRUE(StartFuzzDisplay(64, 48, 16));
  PrintText(2, 2, 12, RGB(255, 255, 40), "WM");
  size_t kept = FontGlyphBytes();
  EXPECT_GT(kept, 0u);
  for (int height : {300, 600, 1000, 1500, 2000, 2500, 3000, 3500, 4000, -300, -1000, -3000}) {
    SCOPED_TRACE(height);
    FillRectangle(0, 0, ScreenWidth, ScreenHeight, 0);
    std::vector<WORD> before = ScreenPixels();
    int y = -(height < 0 ? -height : height) / 4;  // the glyphs' strokes across the screen
    PrintText(0, y, height, RGB(255, 255, 40), "WM");
    EXPECT_NE(ScreenPixels(), before);
    EXPECT_EQ(FontGlyphBytes(), kept);
  }
  StopFuzzDisplay();
}

// A run through many kept heights stays within the budget; glyphs dropped on the way are
// drawn alike when rendered again.
TEST(TextHeightsInARow, KeptGlyphsStayWithinTheBudget) {
  ASSERT_TRUE(StartFuzzDisplay(64, 48, 16));
  std::string printable;
  for (char c = 32; c < 127; c++) printable += c;
  FillRectangle(0, 0, ScreenWidth, ScreenHeight, 0);
  PrintText(2, 2, 12, RGB(255, 255, 40), "Fps - 062");
  std::vector<WORD> reference = ScreenPixels();
  size_t peak = 0, last = FontGlyphBytes();
  bool dropped = false;
  for (int height = 160; height <= 256; height++) {
    PrintText(0, 0, height, RGB(255, 255, 40), printable.c_str());
    size_t now = FontGlyphBytes();
    peak = std::max(peak, now);
    dropped = dropped || now < last;
    last = now;
  }
  EXPECT_LE(peak, FontGlyphBudget);
  EXPECT_TRUE(dropped);  // the run asked for more than the budget
  FillRectangle(0, 0, ScreenWidth, ScreenHeight, 0);
  PrintText(2, 2, 12, RGB(255, 255, 40), "Fps - 062");
  EXPECT_EQ(ScreenPixels(), reference);
  StopFuzzDisplay();
}

}  // namespace
