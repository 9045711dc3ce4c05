// The five hit tests: the right and bottom edges belong to the rectangle; a hit consumes a
// recorded press or release.
#include <gtest/gtest.h>

#include "app/app.h"

namespace {

struct HitCase {
  int px, py;
  int left, top, width, height;
  bool hit;
};

const HitCase Cases[] = {
    {10, 10, 10, 10, 0, 0, true},     // a rectangle of no size holds its corner
    {11, 10, 10, 10, 0, 0, false},
    {20, 15, 10, 10, 10, 10, true},   // right edge included
    {21, 15, 10, 10, 10, 10, false},
    {15, 20, 10, 10, 10, 10, true},   // bottom edge included
    {15, 21, 10, 10, 10, 10, false},
    {9, 15, 10, 10, 10, 10, false},
    {15, 9, 10, 10, 10, 10, false},
    {-1, -1, -5, -5, 10, 10, true},   // (-1, -1) is an ordinary point
    {2147483647, 0, 2147483000, 0, 1000, 0, true},  // no overflow at the far end
};

struct HitTest {
  const char* name;
  int* x;
  int* y;
  bool (*in)(int, int, int, int);
  bool consumes;
};

const HitTest Tests[] = {
    {"LeftClickIn", &LeftClickX, &LeftClickY, LeftClickIn, true},
    {"LeftReleaseIn", &LeftReleaseX, &LeftReleaseY, LeftReleaseIn, true},
    {"RightClickIn", &RightClickX, &RightClickY, RightClickIn, true},
    {"RightReleaseIn", &RightReleaseX, &RightReleaseY, RightReleaseIn, true},
    {"MouseIn", &MouseX, &MouseY, MouseIn, false},
};

TEST(HitTests, EdgesAndConsumption) {
  for (const HitTest& t : Tests)
    for (const HitCase& c : Cases) {
      *t.x = c.px;
      *t.y = c.py;
      EXPECT_EQ(t.in(c.left, c.top, c.width, c.height), c.hit) << t.name << " at " << c.px << "," << c.py;
      bool cleared = t.consumes && c.hit;
      EXPECT_EQ(*t.x, cleared ? -1 : c.px) << t.name;
      EXPECT_EQ(*t.y, cleared ? -1 : c.py) << t.name;
    }
}

TEST(HitTests, AConsumedClickAnswersOnceAndTheMouseAgainAndAgain) {
  LeftClickX = 30;
  LeftClickY = 40;
  EXPECT_TRUE(LeftClickIn(0, 0, 100, 100));
  EXPECT_FALSE(LeftClickIn(0, 0, 100, 100));
  EXPECT_TRUE(LeftClickIn(-1, -1, 0, 0));  // the consumed pair is the point (-1, -1)
  MouseX = 30;
  MouseY = 40;
  for (int i = 0; i < 3; i++) EXPECT_TRUE(MouseIn(0, 0, 100, 100));
}

TEST(HitTests, NothingIsRecordedAtStart) {
  EXPECT_FALSE(LeftClickIn(0, 0, 1000, 1000));
  EXPECT_FALSE(LeftReleaseIn(0, 0, 1000, 1000));
  EXPECT_FALSE(RightClickIn(0, 0, 1000, 1000));
  EXPECT_FALSE(RightReleaseIn(0, 0, 1000, 1000));
  EXPECT_TRUE(MouseIn(0, 0, 0, 0));  // the mouse starts at (0, 0)
}

}  // namespace
