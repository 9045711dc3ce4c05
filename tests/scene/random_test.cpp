// The random source's fixed sequence and the two range functions over it.
#include <climits>

#include <gtest/gtest.h>

#include "scene/scene.h"

namespace {

// Each test starts the sequence as a run of the program does.
class RandomSequence : public testing::Test {
 protected:
  void SetUp() override { StartRandom(); }
};

}  // namespace

TEST_F(RandomSequence, StartsWithTheFixedSequence) {
  const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
  for (int value : expected) EXPECT_EQ(value, RandomNext());
}

TEST_F(RandomSequence, StaysWithinFifteenBits) {
  int low = 32767, high = 0;
  for (int i = 0; i < 100000; i++) {
    int v = RandomNext();
    low = v < low ? v : low;
    high = v > high ? v : high;
  }
  EXPECT_EQ(0, low);
  EXPECT_EQ(32767, high);
}

// Each case starts the sequence afresh, so its draw is the first of the sequence, 41.
struct RandomIntCase {
  int low, high, expected;
};

inline std::ostream& operator<<(std::ostream& out, const RandomIntCase& c) {
  return out << "RandomInt(" << c.low << ", " << c.high << ")";
}

class RandomIntTest : public testing::TestWithParam<RandomIntCase> {
 protected:
  void SetUp() override { StartRandom(); }
};

TEST_P(RandomIntTest, TakesOneDrawIntoTheRange) {
  const RandomIntCase& c = GetParam();
  EXPECT_EQ(c.expected, RandomInt(c.low, c.high));
  EXPECT_EQ(18467, RandomNext()) << "exactly one draw is taken";
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomIntTest,
                         testing::Values(RandomIntCase{5, 15, 6},          // the stars' timer: 5 + 41 % 10
                                         RandomIntCase{0, 32768, 41},      // the whole range
                                         RandomIntCase{-10, 10, -9},       // negative low bound
                                         RandomIntCase{0, 1, 0},           // a single value
                                         RandomIntCase{7, 7, 7},           // equal bounds: the low bound
                                         RandomIntCase{10, 5, 11},         // reversed bounds: no fault
                                         RandomIntCase{INT_MIN, INT_MAX, INT_MIN}));  // span wraps

// Draws whose value is known: 41 is the first, 0 the 25200th, 32767 the 38724th.
struct RandomRealCase {
  int drawNumber;
  double low, high, expected;
};

inline std::ostream& operator<<(std::ostream& out, const RandomRealCase& c) {
  return out << "draw " << c.drawNumber << ", RandomReal(" << c.low << ", " << c.high << ")";
}

class RandomRealTest : public testing::TestWithParam<RandomRealCase> {
 protected:
  void SetUp() override { StartRandom(); }
};

TEST_P(RandomRealTest, ScalesTheDrawOntoTheClosedRange) {
  const RandomRealCase& c = GetParam();
  for (int i = 1; i < c.drawNumber; i++) RandomNext();
  EXPECT_EQ(c.expected, RandomReal(c.low, c.high));  // the product, then the division, then low
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomRealTest,
                         testing::Values(RandomRealCase{38724, 0.0, 1.0, 1.0},   // the top draw gives exactly high
                                         RandomRealCase{25200, 3.5, 9.0, 3.5},   // draw 0 gives low
                                         RandomRealCase{1, 2.0, 4.0, 41 * 2.0 / 32767.0 + 2.0},
                                         RandomRealCase{1, 1.0, -1.0, 41 * -2.0 / 32767.0 + 1.0},
                                         RandomRealCase{1, 5.0, 5.0, 5.0}));
