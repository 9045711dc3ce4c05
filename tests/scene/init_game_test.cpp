// The scene as InitGame leaves it: the fixed star field, the ship's strip and start.
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "scene/scene.h"

namespace {

class InitGameTest : public testing::Test {
 protected:
  void SetUp() override {
    ScreenWidth = 800;
    ScreenHeight = 600;
    InitGame();
  }
};

}  // namespace

TEST_F(InitGameTest, StarsLieAtTheirFixedPlaces) {
  ASSERT_EQ(300u, StarList.size());
  std::vector<Star> stars(StarList.begin(), StarList.end());
  struct {
    int index, x, y;
  } expected[] = {{0, 41, 467}, {1, 734, 100}, {2, 769, 124}, {299, 623, 542}};
  for (const auto& e : expected) {
    EXPECT_EQ(e.x, stars[e.index].x) << "star " << e.index + 1;
    EXPECT_EQ(e.y, stars[e.index].y) << "star " << e.index + 1;
  }
  for (const Star& star : stars) {
    EXPECT_EQ(10, star.timer);
    EXPECT_EQ(0, star.phase);
    EXPECT_TRUE(star.x >= 0 && star.x < 800 && star.y >= 0 && star.y < 600);
  }
}

TEST_F(InitGameTest, ShipStripHoldsThirtyTwoFramesRowByRow) {
  ASSERT_EQ(32u, Ship.frames.size());
  std::vector<AnimFrame> frames(Ship.frames.begin(), Ship.frames.end());
  struct {
    int index, x, y;
  } expected[] = {{0, 0, 0}, {7, 504, 0}, {8, 0, 64}, {31, 504, 192}};
  for (const auto& e : expected) {
    EXPECT_EQ(e.x, frames[e.index].x) << "frame " << e.index + 1;
    EXPECT_EQ(e.y, frames[e.index].y) << "frame " << e.index + 1;
  }
  for (const AnimFrame& frame : frames) {
    EXPECT_EQ(72, frame.w);
    EXPECT_EQ(64, frame.h);
    EXPECT_EQ(1, frame.delay);
  }
  EXPECT_TRUE(Ship.current == Ship.frames.begin());
}

TEST_F(InitGameTest, ShipStartsCentredNearTheBottom) {
  EXPECT_EQ(364, Ship.x);
  EXPECT_EQ(504, Ship.y);
  EXPECT_EQ(0, Ship.countdown);
}

TEST(InitGame, ShipPositionFollowsTheScreenSize) {
  ScreenWidth = 641;  // the halving truncates
  ScreenHeight = 480;
  InitGame();
  EXPECT_EQ(284, Ship.x);
  EXPECT_EQ(384, Ship.y);
  EXPECT_EQ(41, StarList.front().x);
  EXPECT_EQ(18467 % 480, StarList.front().y);
}
