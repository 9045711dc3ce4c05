// Text in heights no face can be sized for (past the int range, or taller than the largest
// display): it draws nothing, takes little memory, and the program still ends cleanly (the
// font cache kept an empty entry for such a height and crashed on it at exit).
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/resource.h>

#include <ostream>
#include <vector>

#include "fuzz/entry/fuzz_support.h"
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

}  // namespace
