// Every test program's entry. After each test the framework stops in the programs that link
// it, as the program's entry stops it after WinMain, the platform stops (releasing whatever
// else the test left) and the seam is reset: each test starts from a platform as a new program
// finds it, so the tests of a program pass run whole, shuffled or repeated.
#include <gtest/gtest.h>

#ifdef TESTS_OF_THE_FRAMEWORK
#include "app/framework_entry.h"
#endif
#include "testing/lifetime_seam.h"

namespace {

class PlatformPerTest : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
#ifdef TESTS_OF_THE_FRAMEWORK
    // The framework's releases empty the pointers they release, so none is left to dangle,
    // and its globals start afresh.
    StopFramework();
#endif
    TestEndPlatform();
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new PlatformPerTest);
  return RUN_ALL_TESTS();
}
