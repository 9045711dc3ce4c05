// FatalError: releases, hides, tells the step in the cp1251 message, destroys the window.
#include <gtest/gtest.h>

#include "input/joystick.h"
#include "shell_fixture.h"
#include "sound/sound.h"
#include "video/video.h"

namespace {

class Fatal : public testing::Test {
 protected:
  void SetUp() override {
    TestRecordMessageBoxes();
    ASSERT_NE(MakeMainWindow(), nullptr);
    ASSERT_EQ(AppActive, 1);
    SetTimer(MainWindow, 1, 1000, NULL);
    TestRecordCalls();
  }
};

TEST_F(Fatal, HidesShowsTheStepAndDestroysTheWindow) {
  HWND window = MainWindow;
  FatalError(window, "InitDirectSound");
  ASSERT_EQ(TestMessageBoxes().size(), 1u);
  const MessageBoxRecord& box = TestMessageBoxes()[0];
  EXPECT_EQ(box.text, FatalMessage("InitDirectSound"));
  EXPECT_EQ(box.caption, "Brevok");
  EXPECT_EQ(box.type, (UINT)MB_OK);
  EXPECT_EQ(box.owner, window);
  EXPECT_FALSE(box.ownerVisible);  // hidden before the box came up
  EXPECT_EQ(TestCallsAmong({"ShowWindow", "MessageBoxA", "DestroyWindow", "KillTimer"}),
            (std::vector<std::string>{"ShowWindow", "MessageBoxA", "DestroyWindow", "KillTimer"}));
  // The window procedure's teardown ran: inactive, and the quit message is waiting.
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(AppActive, 0);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, (UINT)WM_QUIT);
}

// With every subsystem up: video, sound and input are released, in that order, before the
// window is hidden and the box shown.
TEST_F(Fatal, ReleasesVideoSoundAndInputFirst) {
  ScreenWidth = 800;
  ScreenHeight = 600;
  InitDirectInput(MainWindow);  // no joystick needed: the input object is kept all the same
  ASSERT_TRUE(InitDirectSound(MainWindow));
  ASSERT_TRUE(InitDirectDraw(MainWindow, 16));
  ASSERT_NE(pDirectInput, nullptr);
  TestRecordCalls();
  FatalError(MainWindow, "CreateSoundBuffer");
  EXPECT_EQ(TestCallsAmong({"IDirectDraw7::Release", "IDirectSound::Release", "IDirectInput7A::Release",
                            "ShowWindow", "MessageBoxA", "DestroyWindow"}),
            (std::vector<std::string>{"IDirectDraw7::Release", "IDirectSound::Release", "IDirectInput7A::Release",
                                      "ShowWindow", "MessageBoxA", "DestroyWindow"}));
  EXPECT_EQ(pDirectDraw, nullptr);
  EXPECT_EQ(pDirectSound, nullptr);
  EXPECT_EQ(pDirectInput, nullptr);
  EXPECT_EQ(pScreen, nullptr);
}

// The buffer is 256 bytes: a longer step name is cut, never written past the buffer.
TEST_F(Fatal, ALongStepNameIsCutToTheBuffer) {
  std::string step(300, 's');
  FatalError(MainWindow, step.c_str());
  ASSERT_EQ(TestMessageBoxes().size(), 1u);
  EXPECT_EQ(TestMessageBoxes()[0].text.size(), 255u);
  EXPECT_EQ(TestMessageBoxes()[0].text, FatalMessage(std::string(227, 's')));
}

// After a failure inside the display set-up the step is reported twice; the second report
// still shows its box though its window is gone, and nothing else happens.
TEST_F(Fatal, ASecondReportForAWindowThatIsGoneShowsItsBoxOnly) {
  FatalError(MainWindow, "SetDisplayMode");
  FatalError(MainWindow, "InitDirectDraw");
  ASSERT_EQ(TestMessageBoxes().size(), 2u);
  EXPECT_EQ(TestMessageBoxes()[1].text, FatalMessage("InitDirectDraw"));
  EXPECT_EQ(TestCallsAmong({"KillTimer"}).size(), 1u);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, (UINT)WM_QUIT);
  EXPECT_FALSE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
}

}  // namespace
