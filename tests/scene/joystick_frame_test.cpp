// The ship moved by a joystick: each frame reads the stick after moving the ship, so a push
// moves the ship from the next frame on, and a release stops it a frame late.
#include <gtest/gtest.h>

#include "input/joystick.h"
#include "tests/scene/scene_fixture.h"
#include "tests/support/real_joysticks.h"

TEST_F(SceneTest, ShipFollowsThePreviousFramesJoystickRead) {
  SKIP_IF_A_REAL_JOYSTICK_IS_ATTACHED();
  int stick = TestAttachJoystick();
  ASSERT_GE(stick, 0);
  static int window;  // any window handle will do for the device's cooperative level
  ASSERT_EQ(1, InitDirectInput((HWND)&window));
  JoystickPresent = 1;

  struct {
    int axisX, axisY;         // the stick during the frame
    int shipX, shipY;         // the ship after it
    BYTE left, right, up, down;  // the flags the frame's read leaves
  } frames[] = {
      {-32768, 0, 364, 504, 1, 0, 0, 0},  // first frame: no flags yet, nothing moves
      {0, 0, 361, 504, 0, 0, 0, 0},       // moved by the previous read; centred now
      {0, -32768, 361, 504, 0, 0, 1, 0},
      {32767, 32767, 361, 501, 0, 1, 0, 1},
      {32767, 32767, 364, 504, 0, 1, 0, 1},
      {0, 0, 367, 507, 0, 0, 0, 0},
      {0, 0, 367, 507, 0, 0, 0, 0},
  };
  int n = 1;
  for (const auto& f : frames) {
    TestSetJoystickAxis(stick, 0, f.axisX);
    TestSetJoystickAxis(stick, 1, f.axisY);
    GameFrame();
    EXPECT_EQ(f.shipX, Ship.x) << "frame " << n;
    EXPECT_EQ(f.shipY, Ship.y) << "frame " << n;
    EXPECT_EQ(f.left, JoyLeft) << "frame " << n;
    EXPECT_EQ(f.right, JoyRight) << "frame " << n;
    EXPECT_EQ(f.up, JoyUp) << "frame " << n;
    EXPECT_EQ(f.down, JoyDown) << "frame " << n;
    n++;
  }
  ReleaseDirectInput();
}
