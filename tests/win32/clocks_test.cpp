#include <gtest/gtest.h>

#include "platform.h"
#include "testing/seam.h"

// Both real clocks count milliseconds of the same monotonic time, read in order.
TEST(Clocks, RealClocksAdvanceTogether) {
  DWORD a = GetTickCount(), b = timeGetTime(), c = GetTickCount();
  EXPECT_LE(b - a, 1000u);  // unsigned differences: a clock that went back would give huge values
  EXPECT_LE(c - b, 1000u);
}

TEST(Clocks, SeamClockWrapsAndStepsOnEveryRead) {
  TestSetClock(0xFFFFFFFEu, 1);
  EXPECT_EQ(GetTickCount(), 0xFFFFFFFEu);
  EXPECT_EQ(timeGetTime(), 0xFFFFFFFFu);
  EXPECT_EQ(GetTickCount(), 0u);
  TestAdvanceClock(10);
  EXPECT_EQ(GetTickCount(), 11u);
}
