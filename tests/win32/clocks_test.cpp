#include <gtest/gtest.h>
#include <time.h>

#include "platform.h"
#include "testing/seam.h"

namespace {

long long Nanoseconds(clockid_t clock) {
  timespec t;
  clock_gettime(clock, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

}  // namespace

// Both real clocks count milliseconds of the same monotonic time, read in order.
TEST(Clocks, RealClocksAdvanceTogether) {
  TestUseRealClock();
  DWORD a = GetTickCount(), b = timeGetTime(), c = GetTickCount();
  EXPECT_LE(b - a, 1000u);  // unsigned differences: a clock that went back would give huge values
  EXPECT_LE(c - b, 1000u);
}

// Reads with nothing in between, as a busy wait makes them: every read is a later millisecond
// than the one before (almost always the next one), and the reads sleep rather than spin.
TEST(Clocks, ReadsWithNothingInBetweenSleepToTheNextMillisecond) {
  TestUseRealClock();
  const int Reads = 100;
  int next = 0;
  long long cpu = Nanoseconds(CLOCK_THREAD_CPUTIME_ID), wall = Nanoseconds(CLOCK_MONOTONIC);
  DWORD previous = GetTickCount();
  for (int i = 0; i < Reads; i++) {
    DWORD now = i % 2 ? timeGetTime() : GetTickCount();  // the two clocks are one
    ASSERT_GE(now - previous, 1u) << "read " << i;
    ASSERT_LT(now - previous, 1000u) << "read " << i;
    if (now - previous == 1) next++;
    previous = now;
  }
  cpu = Nanoseconds(CLOCK_THREAD_CPUTIME_ID) - cpu;
  wall = Nanoseconds(CLOCK_MONOTONIC) - wall;
  EXPECT_GE(next, Reads / 2);  // a late wake-up may skip a millisecond on a loaded machine
  EXPECT_GE(wall, (Reads - 1) * 1000000LL);
  EXPECT_LT(cpu, wall / 2);
}

struct CallBetween {
  const char* name;
  void (*call)();
};

class ClocksWithACallBetween : public testing::TestWithParam<CallBetween> {};

// Any other call of the layer between two reads makes the second read at once: two reads
// around it mostly fall in the same millisecond. Some of these calls read the clock
// themselves, which must not count as the program's read.
TEST_P(ClocksWithACallBetween, ReadAtOnce) {
  TestUseRealClock();
  TestSetKeyHeld(VK_SPACE, false);
  const int Pairs = 300;
  int same = 0;
  for (int i = 0; i < Pairs; i++) {
    DWORD a = GetTickCount();
    GetParam().call();
    DWORD b = GetTickCount();
    if (a == b) same++;
  }
  TestUseRealKeys();
  MSG m;
  while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE)) {
  }
  EXPECT_GT(same, Pairs / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, ClocksWithACallBetween,
    testing::Values(CallBetween{"KeyState", [] { GetAsyncKeyState(VK_SPACE); }},
                    CallBetween{"EmptyPeek",
                                [] {
                                  MSG m;
                                  PeekMessageA(&m, NULL, 0, 0, PM_REMOVE);
                                }},
                    CallBetween{"Post", [] { PostMessageA(NULL, WM_CHAR, 'x', 0); }}),
    [](const testing::TestParamInfo<CallBetween>& info) { return std::string(info.param.name); });

TEST(Clocks, SeamClockWrapsAndStepsOnEveryRead) {
  TestSetClock(0xFFFFFFFEu, 1);
  EXPECT_EQ(GetTickCount(), 0xFFFFFFFEu);
  EXPECT_EQ(timeGetTime(), 0xFFFFFFFFu);
  EXPECT_EQ(GetTickCount(), 0u);
  TestAdvanceClock(10);
  EXPECT_EQ(GetTickCount(), 11u);
  TestUseRealClock();
}

// The seam's time stands still between its own steps, and reading it never sleeps: ten
// thousand reads would take ten seconds of sleeping.
TEST(Clocks, SeamClockReadsAtOnce) {
  TestSetClock(500);
  long long wall = Nanoseconds(CLOCK_MONOTONIC);
  for (int i = 0; i < 10000; i++) ASSERT_EQ(GetTickCount(), 500u);
  EXPECT_LT(Nanoseconds(CLOCK_MONOTONIC) - wall, 5000000000LL);
  TestUseRealClock();
}
