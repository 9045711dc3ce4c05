// Every test program's entry. After each test the framework's objects are released, as the
// program's teardown does, the platform stops (releasing whatever else the test left) and the
// seam is reset: each test starts from a platform as a new program finds it, so the tests of
// a program pass run whole, shuffled or repeated.
#include <gtest/gtest.h>

#include "input/joystick.h"
#include "sound/sound.h"
#include "testing/lifetime_seam.h"
#include "video/video.h"

namespace {

class PlatformPerTest : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    // Each release empties the pointers it releases, so none is left to dangle.
    ReleaseDirectDraw();
    ReleaseDirectSound();
    ReleaseDirectInput();
    TestEndPlatform();
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new PlatformPerTest);
  return RUN_ALL_TESTS();
}
