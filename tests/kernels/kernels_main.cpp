// The kernels' test program: the kernels alone, with the seam's one point they read (the
// pixel-code limit), put back after each test as a new test finds it.
#include <gtest/gtest.h>

#include "testing/seam_reset.h"

namespace {

class PixelSeamPerTest : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { ResetPixelSeam(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new PixelSeamPerTest);
  return RUN_ALL_TESTS();
}
