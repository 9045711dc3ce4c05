// KeyPresses and the title: presses counted from the window's messages a frame at a time, and
// the window's title set by the game.
#include <gtest/gtest.h>
#include <stdio.h>

#include <vector>

#include "shell_fixture.h"
#include "video/video.h"

namespace {

class Presses : public testing::Test {
 protected:
  void SetUp() override {
    TestSetClock(0, 1);  // frame pacing ends at once
    for (int n = 0; n < 16; n++) Space[n] = Left[n] = Right[n] = A[n] = -1;
  }
  void TearDown() override { LeaveTemporaryDirectory(); }
  static int Space[16], Left[16], Right[16], A[16];
};

int Presses::Space[16], Presses::Left[16], Presses::Right[16], Presses::A[16];

// Each turn takes one message and runs one frame; the count a frame reports is what arrived
// since the previous frame started. Turn n's callback reads what frame n - 1 was given.
TEST_F(Presses, CountWhatWentDownBetweenTwoFrameStarts) {
  EXPECT_EQ(RunWinMain([](int n) {
              if (n == 1) {
                TestInjectKey(MainWindow, VK_SPACE, true);          // taken in turn 1
                TestInjectKey(MainWindow, VK_SPACE, true, true);    // 2: a repeat
                TestInjectKey(MainWindow, VK_SPACE, false);         // 3
                TestInjectButton(MainWindow, VK_LBUTTON, true);     // 4
                TestInjectButton(MainWindow, VK_LBUTTON, false);    // 5
                TestInjectButton(MainWindow, VK_LBUTTON, true, 2);  // 6: the double-click's press
                TestInjectButton(MainWindow, VK_RBUTTON, true);     // 7
                TestInjectKey(MainWindow, 'A', true, false, true);  // 8: with Alt, a system key
              }
              if (n >= 2 && n < 16) {
                Space[n] = KeyPresses(VK_SPACE);
                Left[n] = KeyPresses(VK_LBUTTON);
                Right[n] = KeyPresses(VK_RBUTTON);
                A[n] = KeyPresses('A');
              }
              if (n == 10) TestSetKeyHeld(VK_ESCAPE, true);
            }),
            0);
  std::vector<int> space(Space + 2, Space + 10), left(Left + 2, Left + 10), right(Right + 2, Right + 10),
      a(A + 2, A + 10);
  EXPECT_EQ(space, (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(left, (std::vector<int>{0, 0, 0, 1, 0, 1, 0, 0}));
  EXPECT_EQ(right, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(a, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(KeyPresses(-1), 0);
  EXPECT_EQ(KeyPresses(256), 0);
}

// Messages that arrive while no frame runs (here: sent straight to the window procedure within
// one turn) are all counted in the next frame, once each.
TEST_F(Presses, SeveralInOneFrameAddUp) {
  EXPECT_EQ(RunWinMain([](int n) {
              if (n == 2)
                for (int i = 0; i < 5; i++) {
                  WindowProc(MainWindow, WM_KEYDOWN, VK_SPACE, 0x00390001);
                  WindowProc(MainWindow, WM_KEYDOWN, VK_SPACE, 0x40390001);  // repeat
                  WindowProc(MainWindow, WM_KEYUP, VK_SPACE, (LPARAM)0xC0390001);
                }
              if (n >= 2 && n < 16) Space[n] = KeyPresses(VK_SPACE);
              if (n == 4) TestSetKeyHeld(VK_ESCAPE, true);
            }),
            0);
  EXPECT_EQ(Space[2], 0);
  EXPECT_EQ(Space[3], 5);
  EXPECT_EQ(Space[4], 0);
}

// A tap of F12 shorter than a frame writes the screenshot once.
TEST_F(Presses, ATappedF12WritesOneScreenshot) {
  ASSERT_FALSE(EnterTemporaryDirectory().empty());
  static bool written[16];
  EXPECT_EQ(RunWinMain([](int n) {
              if (n == 2) {
                TestInjectKey(MainWindow, VK_F12, true);
                TestInjectKey(MainWindow, VK_F12, false);
              }
              written[n] = FileExists("screen.bmp");
              remove("screen.bmp");
              if (n == 6) TestSetKeyHeld(VK_ESCAPE, true);
            }),
            0);
  // Turn 2 took the press; its frame wrote the file, seen as turn 3 begins; no other frame did.
  EXPECT_FALSE(written[2]);
  EXPECT_TRUE(written[3]);
  EXPECT_FALSE(written[4]);
  EXPECT_FALSE(written[5]);
  EXPECT_FALSE(written[6]);
}

TEST_F(Presses, SetGameTitleNamesTheWindow) {
  static std::string made, set, host;
  EXPECT_EQ(RunWinMain([](int n) {
              if (n != 2) return;
              char title[64];
              GetWindowTextA(MainWindow, title, sizeof title);
              made = title;
              SetGameTitle("Breakout");
              SetGameTitle(NULL);  // ignored
              GetWindowTextA(MainWindow, title, sizeof title);
              set = title;
              host = TestHostWindowTitle(MainWindow);
              TestSetKeyHeld(VK_ESCAPE, true);
            }),
            0);
  EXPECT_EQ(made, "game");
  EXPECT_EQ(set, "Breakout");
  EXPECT_EQ(host, "Breakout");
  SetGameTitle("after the window");  // no window: nothing
}

}  // namespace
