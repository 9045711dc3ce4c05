// The picture toy's joystick readout: drawn only while a joystick is present; its lamps show
// the direction flags and buttons of the previous frame's read, and the stick moves the ball.
#include <unistd.h>

#include <gtest/gtest.h>

#include "examples/pictures/pictures.h"
#include "platform/testing/seam.h"
#include "tests/support/real_joysticks.h"

namespace {

// Any handle will do for the sound and joystick devices' cooperative levels.
HWND DeviceWindow() {
  static int window;
  return reinterpret_cast<HWND>(&window);
}

class ToyTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, chdir(GAME_SOURCE_DIR "/examples/pictures"));  // data\ is read from there
    TestSetClock(1000, 1);
    for (int key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) TestSetKeyHeld(key, false);
    SKIP_IF_A_REAL_JOYSTICK_IS_ATTACHED();  // the toy shows its readout for one
    ScreenWidth = 800;
    ScreenHeight = 600;
    AppActive = 1;
    ASSERT_TRUE(InitDirectSound(DeviceWindow()));
    ASSERT_TRUE(InitDirectDraw(MainWindow, 16));
    InitGame();
    ASSERT_NE(nullptr, pSheet);
  }
  // The program runs InitGame once; here each test starts the toy afresh.
  void TearDown() override {
    for (IDirectDrawSurface7** surface : {&pBadge, &pRamp, &pSheet})
      if (*surface) (*surface)->Release(), *surface = NULL;
    Toy = ToyState();
    ReleaseDirectInput();
    if (stick_ >= 0) TestDetachJoystick(stick_);
    JoystickPresent = 0;
    ReleaseDirectDraw();
    ReleaseDirectSound();
  }

  // The lamp's middle pixel.
  bool Lit(int x, int y) {
    PixelColor p = ReadPixel(x + 6, y + 6);
    EXPECT_TRUE(p == LampOn || p == LampOff) << "no lamp at (" << x << ", " << y << ")";
    return p == LampOn;
  }
  bool DirectionLit(int i) { return Lit(JoystickX + i * 30, JoystickY + 18); }
  bool ButtonLit(int i) { return Lit(JoystickX + i * 18, JoystickY + 38); }

  int stick_ = -1;
};

TEST_F(ToyTest, WithoutAJoystickNothingIsShown) {
  GameFrame();
  for (int y = JoystickY; y < JoystickY + 60; y++)
    for (int x = JoystickX; x < JoystickX + 220; x++)
      ASSERT_EQ(Background, ReadPixel(x, y)) << "(" << x << ", " << y << ")";
}

TEST_F(ToyTest, LampsShowThePreviousReadAndTheStickMovesTheBall) {
  int stick = stick_ = TestAttachJoystick();
  ASSERT_GE(stick, 0);
  ASSERT_EQ(1, InitDirectInput(DeviceWindow()));
  JoystickPresent = 1;

  struct {
    int axisX, axisY;
    int button;          // held during the frame, or -1
    bool left, right, up, down;
    int ballDx, ballDy;  // the ball's move in the frame after the read
  } reads[] = {
      {-32768, 0, -1, true, false, false, false, -BallStep, 0},
      {32767, 32767, 3, false, true, false, true, BallStep, BallStep},
      {0, -32768, 10, false, false, true, false, 0, -BallStep},
      {0, 0, 0, false, false, false, false, 0, 0},
  };
  for (const auto& r : reads) {
    TestSetJoystickAxis(stick, 0, r.axisX);
    TestSetJoystickAxis(stick, 1, r.axisY);
    for (int b = 0; b < 11; b++) TestSetJoystickButton(stick, b, b == r.button);
    GameFrame();  // reads the stick after drawing
    int x = Toy.ballX, y = Toy.ballY;
    GameFrame();  // moves by that read and shows it
    EXPECT_EQ(r.left, DirectionLit(0)) << r.axisX << ", " << r.axisY;
    EXPECT_EQ(r.right, DirectionLit(1)) << r.axisX << ", " << r.axisY;
    EXPECT_EQ(r.up, DirectionLit(2)) << r.axisX << ", " << r.axisY;
    EXPECT_EQ(r.down, DirectionLit(3)) << r.axisX << ", " << r.axisY;
    for (int b = 0; b < 11; b++) EXPECT_EQ(b == r.button, ButtonLit(b)) << "button " << b;
    EXPECT_EQ(x + r.ballDx, Toy.ballX);
    EXPECT_EQ(y + r.ballDy, Toy.ballY);
  }
}

TEST_F(ToyTest, PixelTextGivesTheValueAndItsChannels) {
  struct {
    WORD bits;
    PixelColor pixel;
    const char* text;
  } cases[] = {
      {16, 0xF81F, "0xF81F: 248 0 248"},
      {16, 0x0000, "0x0000: 0 0 0"},
      {16, 0x07E0, "0x07E0: 0 252 0"},
      {32, 0x00FF8040, "0x00FF8040: 255 128 64"},
  };
  WORD depth = ScreenBits;
  for (const auto& c : cases) {
    ScreenBits = c.bits;
    char text[64];
    DescribePixel(c.pixel, text, sizeof text);
    EXPECT_STREQ(c.text, text);
  }
  ScreenBits = depth;
}

}  // namespace
