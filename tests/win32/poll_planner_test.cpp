// When the clock's busy-wait reads sleep, and until when: the planner driven through polls
// of a frame's kind, on a clock that moves only when a read sleeps (each sleep ends exactly
// at its millisecond).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/poll_planner.h"

namespace {

// A poll that reads the clock from `start` until the reading is `start + length`, after other
// calls of the layer: the milliseconds its reads slept until.
std::vector<long long> Poll(PollPlanner& planner, unsigned* calls, long long start, int length) {
  ++*calls;
  std::vector<long long> wakes;
  long long ms = start;
  for (;;) {
    long long wake = planner.BeforeRead(ms, *calls);
    if (wake >= 0) {
      EXPECT_GT(wake, ms) << "a sleep into the past";
      wakes.push_back(wake);
      ms = wake;
    }
    planner.Answered(ms, *calls);
    if (ms >= start + length) return wakes;
  }
}

struct PollCase {
  const char* name;
  std::vector<int> before;      // lengths of the polls before, in ms
  int length;                   // of the poll watched
  std::vector<long long> wakes; // its sleeps' ends, from its start at 1000
};

class PollPlanning : public testing::TestWithParam<PollCase> {};

TEST_P(PollPlanning, SleepsEndWhereExpected) {
  const PollCase& c = GetParam();
  PollPlanner planner;
  unsigned calls = 0;
  long long at = 0;
  for (int length : c.before) {
    Poll(planner, &calls, at, length);
    at += 100;
    // A read between frames, alone between other calls: not a poll.
    planner.BeforeRead(at - 50, ++calls);
    planner.Answered(at - 50, calls);
  }
  EXPECT_EQ(Poll(planner, &calls, 1000, c.length), c.wakes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PollPlanning,
    testing::Values(
        PollCase{"NoPollsBefore", {}, 5, {1001, 1002, 1003, 1004, 1005}},
        PollCase{"TwoPollsBefore", {9, 9}, 4, {1001, 1002, 1003, 1004}},
        PollCase{"ThreeSteadyPolls", {9, 10, 9}, 9, {1007, 1008, 1009}},
        PollCase{"ThreeSteadyPollsThenALongerOne", {9, 10, 9}, 10, {1007, 1008, 1009, 1010}},
        PollCase{"ShorterByTwo", {9, 9, 9}, 7, {1007}},
        PollCase{"ShorterByThreeEndsLate", {9, 9, 9}, 6, {1007}},
        PollCase{"UnsteadyPolls", {9, 5, 9}, 4, {1001, 1002, 1003, 1004}},
        PollCase{"ShortPolls", {3, 3, 3}, 3, {1001, 1002, 1003}},
        PollCase{"OnlyTheLastThreeCount", {2, 30, 8, 8, 8}, 8, {1006, 1007, 1008}}),
    [](const testing::TestParamInfo<PollCase>& info) { return std::string(info.param.name); });

// A read after another call never sleeps, however steady the polls before it.
TEST(PollPlanner, AReadAfterOtherCallsAnswersAtOnce) {
  PollPlanner planner;
  unsigned calls = 0;
  for (int i = 0; i < 3; i++) Poll(planner, &calls, i * 100, 9);
  EXPECT_EQ(planner.BeforeRead(500, ++calls), -1);
  planner.Answered(500, calls);
  // The same millisecond, nothing between: now it sleeps.
  EXPECT_EQ(planner.BeforeRead(500, calls), 507);
}

// A poll whose reads first meet within one millisecond late in the poll sleeps to the next.
TEST(PollPlanner, APollThatStartsSleepingLateSleepsToTheNextMillisecond) {
  PollPlanner planner;
  unsigned calls = 0;
  for (int i = 0; i < 3; i++) Poll(planner, &calls, i * 100, 9);
  ++calls;
  for (long long ms = 1000; ms < 1008; ms++) {  // reads each in a new millisecond: no sleep
    EXPECT_EQ(planner.BeforeRead(ms, calls), -1);
    planner.Answered(ms, calls);
  }
  EXPECT_EQ(planner.BeforeRead(1007, calls), 1008);
}

}  // namespace
