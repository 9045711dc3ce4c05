// The frame-rate meter: ten calls a measurement, the time read on every tenth call only.
#include <gtest/gtest.h>

#include "platform/testing/seam.h"
#include "scene/scene.h"

struct FpsCase {
  const char* name;
  DWORD tenthCallTime;      // the timer when the 10th call reads it
  DWORD twentiethCallTime;  // and when the 20th call does
  int atTen;                // the rate the 10th to 19th calls return
  int atTwenty;             // the rate the 20th call returns
};
inline std::ostream& operator<<(std::ostream& out, const FpsCase& c) { return out << c.name; }


// Each case starts the meter as a run of the program does.
class FpsTest : public testing::TestWithParam<FpsCase> {
 protected:
  void SetUp() override { StartFpsMeter(); }
};

TEST_P(FpsTest, MeasuresOnEveryTenthCallAndHoldsBetween) {
  const FpsCase& c = GetParam();
  TestSetClock(c.tenthCallTime);
  for (int call = 1; call <= 9; call++) EXPECT_EQ(0, GetFps()) << "call " << call;
  EXPECT_EQ(c.atTen, GetFps()) << "call 10";
  EXPECT_EQ(0, FpsCount);
  TestSetClock(c.twentiethCallTime);
  for (int call = 11; call <= 19; call++) EXPECT_EQ(c.atTen, GetFps()) << "call " << call;
  EXPECT_EQ(c.atTwenty, GetFps()) << "call 20";
  EXPECT_EQ(c.tenthCallTime, FpsPrevTime);
  EXPECT_EQ(c.twentiethCallTime, FpsLastTime);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FpsTest,
    testing::Values(
        // The first measurement compares with the timer's start: 10 frames in 5 s.
        FpsCase{"TimerYoung", 5000, 5160, 2, 62},  // then 10 frames in 160 ms: 62.5 truncated
        FpsCase{"TimerOld", 20000, 20100, 0, 100},
        // Ten calls within one millisecond give no finite rate: the previous value stays.
        FpsCase{"SameMillisecond", 1000, 1000, 10, 10},
        FpsCase{"SameMillisecondAtStart", 0, 1, 0, 10000},
        // The unsigned difference survives a wrap of the timer.
        FpsCase{"TimerWraps", 0xFFFFFFF0u, 0x90u, 0, 62}),
    [](const testing::TestParamInfo<FpsCase>& info) { return std::string(info.param.name); });
