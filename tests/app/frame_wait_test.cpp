// WaitFrame and TimeMicroseconds, on a test's clock and on the real one.
#include <gtest/gtest.h>

#include <chrono>

#include "app/shell_parts.h"
#include "shell_fixture.h"

namespace {

class FrameWait : public testing::Test {
 protected:
  void TearDown() override { TestUseRealClock(); }
};

TEST_F(FrameWait, SleepsTheRestOfTheFrameAndCountsFromItsOwnReturn) {
  TestSetClock(5000);
  StartFrameWait();
  EXPECT_EQ(WaitFrame(10), 10u);
  EXPECT_EQ(TestSleeps(), (std::vector<DWORD>{10}));
  TestAdvanceClock(3);  // a frame of 3 ms: 7 left to sleep
  EXPECT_EQ(WaitFrame(10), 10u);
  EXPECT_EQ(TestSleeps(), (std::vector<DWORD>{10, 7}));
  EXPECT_EQ(TimeMicroseconds(), 5020000);
}

TEST_F(FrameWait, ALateFrameReturnsAtOnceAndTheNextCountsFromThen) {
  TestSetClock(100);
  StartFrameWait();
  TestAdvanceClock(25);
  EXPECT_EQ(WaitFrame(10), 25u);
  EXPECT_TRUE(TestSleeps().empty());
  TestAdvanceClock(4);
  EXPECT_EQ(WaitFrame(10), 10u);  // not shortened to make up for the late one
  EXPECT_EQ(TestSleeps(), (std::vector<DWORD>{6}));
  EXPECT_EQ(WaitFrame(0), 0u);
}

TEST_F(FrameWait, TheFirstWaitCountsFromTheEndOfInitGame) {
  TestSetClock(0, 1);
  TestRecordMessageBoxes();
  static DWORD waited;
  static LONGLONG started, first;
  EXPECT_EQ(RunWinMain([](int n) {
              if (n != 1) return;
              started = TimeMicroseconds();
              waited = WaitFrame(1000);
              first = TimeMicroseconds();
              TestSetKeyHeld(VK_ESCAPE, true);
            }),
            0);
  // Some reads of the clock came between InitGame's end and the wait: less than a second slept.
  EXPECT_GE(waited, 1000u);
  EXPECT_LT(waited, 1100u);
  EXPECT_GT(first - started, 900000);
  ASSERT_FALSE(TestSleeps().empty());
  EXPECT_LT(TestSleeps()[0], 1000u);
  EXPECT_GT(TestSleeps()[0], 900u);
}

// On the real clock: the wait lasts at least as long as asked, by the machine's own clock.
TEST_F(FrameWait, RealWaitsLastAtLeastTheFrame) {
  StartFrameWait();
  auto before = std::chrono::steady_clock::now();
  LONGLONG from = TimeMicroseconds();
  for (int i = 0; i < 3; i++) EXPECT_GE(WaitFrame(15), 15u);
  auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before);
  EXPECT_GE(took.count(), 45000);
  EXPECT_GE(TimeMicroseconds() - from, 45000);
}

TEST_F(FrameWait, TimeMicrosecondsIsSteadyAndFollowsTheMachinesClock) {
  auto before = std::chrono::steady_clock::now();
  LONGLONG first = TimeMicroseconds(), last = first;
  for (int i = 0; i < 100000; i++) {
    LONGLONG now = TimeMicroseconds();
    ASSERT_GE(now, last);
    last = now;
  }
  Sleep(5);
  LONGLONG ours = TimeMicroseconds() - first;
  LONGLONG machine =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before).count();
  EXPECT_GE(ours, 5000);
  EXPECT_LE(ours, machine + 1000);
}

TEST_F(FrameWait, ATestsClockGivesItsMillisecondsInMicroseconds) {
  TestSetClock(1234);
  EXPECT_EQ(TimeMicroseconds(), 1234000);
  TestSetClock(0xFFFFFFFFu);
  EXPECT_EQ(TimeMicroseconds(), 4294967295000LL);
}

}  // namespace
