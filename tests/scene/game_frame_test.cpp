// One frame of the demo, driven through the layer's seam: the clock advances 1 ms a read so
// the busy wait ends at once, keys are held through the keyboard seam, and what the frame drew
// is read back from the screen surface.
#include <vector>

#include <gtest/gtest.h>

#include "input/joystick.h"
#include "platform/testing/seam.h"
#include "scene/scene.h"
#include "tests/scene/scene_fixture.h"

namespace {

int CurrentStripIndex() { return (int)std::distance(Ship.frames.begin(), Ship.current); }

}  // namespace

// The first star: nothing else is drawn over it.
TEST_F(SceneTest, StarsHoldPhaseZeroForElevenFramesThenStep) {
  const Star& first = StarList.front();
  for (int frame = 1; frame <= 11; frame++) {
    GameFrame();
    for (const Star& star : StarList) ASSERT_EQ(0, star.phase) << "frame " << frame;
    ASSERT_TRUE(StarCellShown(first.x, first.y, 0)) << "frame " << frame;
  }
  GameFrame();
  for (const Star& star : StarList) {
    EXPECT_EQ(1, star.phase);
    EXPECT_TRUE(star.timer >= 5 && star.timer <= 14);
  }
  EXPECT_TRUE(StarCellShown(first.x, first.y, 1));
  EXPECT_FALSE(StarCellShown(first.x, first.y, 0));
}

// Strip frame 0 on run frame 1 only, then every strip frame on two run frames in a row:
// one pass of the strip takes 64 run frames.
TEST_F(SceneTest, ShipShowsEachStripFrameOnTwoRunFrames) {
  for (int frame = 1; frame <= 130; frame++) {
    int expected = frame == 1 ? 0 : (frame / 2) % 32;
    ASSERT_EQ(expected, CurrentStripIndex()) << "drawn on run frame " << frame;
    GameFrame();
    ASSERT_TRUE(ShipFrameShown(Ship.x, Ship.y, expected)) << "run frame " << frame;
    ASSERT_FALSE(ShipFrameShown(Ship.x, Ship.y, (expected + 1) % 32)) << "run frame " << frame;
  }
  EXPECT_EQ(1, CurrentStripIndex()) << "130 frames: two passes and one more advance";
}

// Only the text's pixels differ from the background there: no star lies in its box.
TEST_F(SceneTest, FirstFrameShowsTheRateAsThreeZeros) {
  GameFrame();
  std::vector<PixelColor> shown = ReadBox(10, 5, 60, 14);
  EXPECT_EQ(TextAsDrawn(10, 5, "Fps - 000"), shown);
  EXPECT_NE(TextAsDrawn(10, 5, "Fps - 0"), shown);
}

// The rate text comes first: a star and the ship placed over it are drawn whole on top.
TEST_F(SceneTest, StarsAndShipAreDrawnOverTheRateText) {
  StarList.front().x = 10;
  StarList.front().y = 5;
  Ship.x = 24;
  Ship.y = 0;
  GameFrame();
  EXPECT_TRUE(StarCellShown(10, 5, 0));
  EXPECT_TRUE(ShipFrameShown(24, 0, 0));
}

// The meter is read once a frame, so its count of calls is the count of frames.
TEST_F(SceneTest, EachFrameReadsTheRateMeterOnce) {
  FpsCount = 0;
  for (int frame = 1; frame <= 9; frame++) {
    GameFrame();
    ASSERT_EQ(frame, FpsCount);
  }
}

// Two stars lie in the word's box, under it: only the glyphs' pixels are compared.
TEST_F(SceneTest, JoystickWordShowsOnlyWithAJoystick) {
  std::vector<PixelColor> word = TextAsDrawn(60, 5, "joystick");
  auto glyphsShown = [&word](const std::vector<PixelColor>& box) {
    int glyphs = 0;
    for (size_t i = 0; i < word.size(); i++) {
      if (word[i] == ColorBackground) continue;
      glyphs++;
      if (box[i] != word[i]) return false;
    }
    return glyphs > 0;
  };
  GameFrame();
  EXPECT_FALSE(glyphsShown(ReadBox(60, 5, 60, 14)));
  JoystickPresent = 1;
  GameFrame();
  EXPECT_TRUE(glyphsShown(ReadBox(60, 5, 60, 14)));
}

struct FrameClockCase {
  const char* name;
  DWORD start;
};
inline std::ostream& operator<<(std::ostream& out, const FrameClockCase& c) { return out << c.name; }


class FrameClockTest : public SceneTest, public testing::WithParamInterface<FrameClockCase> {};

TEST_P(FrameClockTest, FrameLastsAtLeastTenMilliseconds) {
  TestSetClock(GetParam().start, 1);
  for (int frame = 1; frame <= 12; frame++) {  // the 10th frame reads the rate meter's clock too
    DWORD before = GetTickCount();
    GameFrame();
    DWORD spent = GetTickCount() - before;
    EXPECT_GE(spent, 11u) << "frame " << frame;  // 10 ms after the frame's own first read
    EXPECT_LE(spent, 14u) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameClockTest,
                         testing::Values(FrameClockCase{"Plain", 1000},
                                         FrameClockCase{"WrapsDuringTheWait", 0xFFFFFFFCu},
                                         FrameClockCase{"WrapsAtTheStart", 0xFFFFFFFEu},
                                         FrameClockCase{"WrapsLater", 0xFFFFFFC0u}),
                         [](const testing::TestParamInfo<FrameClockCase>& info) {
                           return std::string(info.param.name);
                         });

// Keys held (and joystick flags set) for one frame, from a start position.
struct MoveCase {
  const char* name;
  int startX, startY;
  std::vector<int> keys;
  BYTE joyLeft, joyRight, joyUp, joyDown;
  int endX, endY;
};
inline std::ostream& operator<<(std::ostream& out, const MoveCase& c) { return out << c.name; }


class MoveTest : public SceneTest, public testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, ShipMovesThreePixelsAWayAndStaysOnScreen) {
  const MoveCase& c = GetParam();
  Ship.x = c.startX;
  Ship.y = c.startY;
  for (int key : c.keys) TestSetKeyHeld(key, true);
  JoyLeft = c.joyLeft;
  JoyRight = c.joyRight;
  JoyUp = c.joyUp;
  JoyDown = c.joyDown;
  GameFrame();
  EXPECT_EQ(c.endX, Ship.x);
  EXPECT_EQ(c.endY, Ship.y);
  EXPECT_TRUE(ShipFrameShown(c.endX, c.endY, 0)) << "drawn where it now is";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MoveTest,
    testing::Values(MoveCase{"None", 364, 504, {}, 0, 0, 0, 0, 364, 504},
                    MoveCase{"Left", 364, 504, {VK_LEFT}, 0, 0, 0, 0, 361, 504},
                    MoveCase{"Right", 364, 504, {VK_RIGHT}, 0, 0, 0, 0, 367, 504},
                    MoveCase{"Up", 364, 504, {VK_UP}, 0, 0, 0, 0, 364, 501},
                    MoveCase{"Down", 364, 504, {VK_DOWN}, 0, 0, 0, 0, 364, 507},
                    MoveCase{"LeftAndRight", 364, 504, {VK_LEFT, VK_RIGHT}, 0, 0, 0, 0, 364, 504},
                    MoveCase{"UpAndDown", 364, 504, {VK_UP, VK_DOWN}, 0, 0, 0, 0, 364, 504},
                    MoveCase{"UpLeft", 364, 504, {VK_UP, VK_LEFT}, 0, 0, 0, 0, 361, 501},
                    MoveCase{"DownRight", 364, 504, {VK_DOWN, VK_RIGHT}, 0, 0, 0, 0, 367, 507},
                    MoveCase{"AllFour", 364, 504, {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}, 0, 0, 0, 0, 364, 504},
                    MoveCase{"OtherKey", 364, 504, {VK_SPACE}, 0, 0, 0, 0, 364, 504}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Edges, MoveTest,
    testing::Values(MoveCase{"LeftEdge", 1, 300, {VK_LEFT}, 0, 0, 0, 0, 0, 300},
                    MoveCase{"RightEdge", 727, 300, {VK_RIGHT}, 0, 0, 0, 0, 728, 300},
                    MoveCase{"TopEdge", 300, 2, {VK_UP}, 0, 0, 0, 0, 300, 0},
                    MoveCase{"BottomEdge", 300, 535, {VK_DOWN}, 0, 0, 0, 0, 300, 536},
                    MoveCase{"Corner", 0, 536, {VK_LEFT, VK_DOWN}, 0, 0, 0, 0, 0, 536},
                    MoveCase{"FarLeftAbove", -50, -40, {}, 0, 0, 0, 0, 0, 0},
                    MoveCase{"FarRightBelow", 900, 700, {}, 0, 0, 0, 0, 728, 536},
                    MoveCase{"ExactlyAtLimits", 728, 536, {}, 0, 0, 0, 0, 728, 536}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Joystick, MoveTest,
    testing::Values(MoveCase{"FlagLeft", 364, 504, {}, 1, 0, 0, 0, 361, 504},
                    MoveCase{"FlagRight", 364, 504, {}, 0, 1, 0, 0, 367, 504},
                    MoveCase{"FlagUp", 364, 504, {}, 0, 0, 1, 0, 364, 501},
                    MoveCase{"FlagDown", 364, 504, {}, 0, 0, 0, 1, 364, 507},
                    MoveCase{"FlagAndKeyMoveOnce", 364, 504, {VK_LEFT, VK_UP}, 1, 0, 1, 0, 361, 501},
                    MoveCase{"FlagAgainstKey", 364, 504, {VK_RIGHT}, 1, 0, 0, 0, 364, 504}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// The four directions are tested in order, and a key only when its joystick flag is clear.
TEST_F(SceneTest, KeysAreAskedOnlyForDirectionsTheJoystickLeavesClear) {
  struct {
    BYTE left, right, up, down;
    std::vector<int> asked;
  } cases[] = {
      {0, 0, 0, 0, {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}},
      {1, 0, 0, 0, {VK_RIGHT, VK_UP, VK_DOWN}},
      {0, 1, 1, 0, {VK_LEFT, VK_DOWN}},
      {1, 1, 1, 1, {}},
  };
  TestRecordKeyQueries();
  for (const auto& c : cases) {
    JoyLeft = c.left;
    JoyRight = c.right;
    JoyUp = c.up;
    JoyDown = c.down;
    size_t before = TestKeyQueries().size();
    GameFrame();
    EXPECT_EQ(c.asked, std::vector<int>(TestKeyQueries().begin() + before, TestKeyQueries().end()));
  }
}
