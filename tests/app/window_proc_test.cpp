// WindowProc's message table, fed through the real message path where it matters.
#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace {

class Proc : public testing::Test {
 protected:
  // A fatal assertion here keeps the test body from running, so no test goes on to feed messages
  // to a null window.
  void SetUp() override { ASSERT_NE(MakeMainWindow(), nullptr); }
};

TEST_F(Proc, PeekOneMessageTellsOnlyTheQuitMessage) {
  EXPECT_FALSE(PeekOneMessage());  // nothing waiting
  TestInjectMouseMove(MainWindow, 4, 5);
  EXPECT_FALSE(PeekOneMessage());
  EXPECT_EQ(MouseX, 4);  // dispatched
  PostQuitMessage(0);
  EXPECT_TRUE(PeekOneMessage());
  // The call before took the quit message off the queue, so it is reported just once.
  EXPECT_FALSE(PeekOneMessage());
}

TEST_F(Proc, AClickBeforeAnyMoveRecordsTheOrigin) {
  // The button messages' own position is not read.
  EXPECT_EQ(WindowProc(MainWindow, WM_LBUTTONDOWN, 0, MAKELONG(50, 60)), 0);
  // Clicks take the position stored by the last mouse move, still 0,0 here; the 50,60 passed with
  // the message must not show up.
  EXPECT_EQ(LeftClickX, 0);
  EXPECT_EQ(LeftClickY, 0);
  EXPECT_EQ(LeftButtonDown, 1);
  WindowProc(MainWindow, WM_RBUTTONUP, 0, MAKELONG(50, 60));
  EXPECT_EQ(RightReleaseX, 0);
  EXPECT_EQ(RightReleaseY, 0);
  EXPECT_EQ(RightClickX, -1);  // untouched
}

TEST_F(Proc, MousePositionsAreUnsignedWords) {
  // Read as signed 16-bit words these would come out as -1 and -25536.
  WindowProc(MainWindow, WM_MOUSEMOVE, 0, MAKELONG(65535, 40000));
  EXPECT_EQ(MouseX, 65535);
  EXPECT_EQ(MouseY, 40000);
}

TEST_F(Proc, ADoubleClickIsPressReleaseDoubleClickRelease) {
  TestInjectMouseMove(MainWindow, 10, 20);
  ASSERT_FALSE(PeekOneMessage());
  // The second press arrives as a double-click message in place of a button-down, so it sets
  // LeftDoubleClick and leaves LeftButtonDown at 0. The release after it does not clear
  // LeftDoubleClick, hence the 1 in the last step.
  struct Step {
    bool down;
    int clicks;
    BYTE buttonDown, doubleClick;
  } steps[] = {{true, 1, 1, 0}, {false, 1, 0, 0}, {true, 2, 0, 1}, {false, 2, 0, 1}};
  for (const Step& s : steps) {
    // Reset before each step, so a value other than -1 shows that this step wrote it.
    LeftClickX = LeftClickY = LeftReleaseX = LeftReleaseY = -1;
    TestInjectButton(MainWindow, VK_LBUTTON, s.down, s.clicks);
    ASSERT_FALSE(PeekOneMessage());
    EXPECT_EQ(LeftButtonDown, s.buttonDown) << s.down << s.clicks;
    EXPECT_EQ(LeftDoubleClick, s.doubleClick) << s.down << s.clicks;
    // Each press (the double-click too) records the click, each release the release.
    EXPECT_EQ(LeftClickX, s.down ? 10 : -1);
    EXPECT_EQ(LeftClickY, s.down ? 20 : -1);
    EXPECT_EQ(LeftReleaseX, s.down ? -1 : 10);
  }
}

TEST_F(Proc, RightButtonMirrorsTheLeft) {
  TestInjectMouseMove(MainWindow, 7, 8);
  TestInjectButton(MainWindow, VK_RBUTTON, true, 1);
  TestInjectButton(MainWindow, VK_RBUTTON, false, 1);
  TestInjectButton(MainWindow, VK_RBUTTON, true, 2);
  // Three calls take the move, the press and the release. The double-click stays queued until the
  // next call, which lets the state after the release be checked first.
  for (int i = 0; i < 3; i++) ASSERT_FALSE(PeekOneMessage());
  EXPECT_EQ(RightButtonDown, 0);
  EXPECT_EQ(RightReleaseX, 7);
  EXPECT_FALSE(PeekOneMessage());
  EXPECT_EQ(RightButtonDown, 0);
  EXPECT_EQ(RightDoubleClick, 1);
  EXPECT_EQ(RightClickY, 8);
  EXPECT_EQ(LeftDoubleClick, 0);
}

TEST_F(Proc, ASecondCharacterOverwritesTheFirst) {
  TestInjectKey(MainWindow, 'A', true);
  TestInjectText(MainWindow, "a");
  TestInjectKey(MainWindow, 'B', true);
  TestInjectText(MainWindow, "b");
  for (int i = 0; i < 4; i++) ASSERT_FALSE(PeekOneMessage());
  // There is one slot and no queue: 'a' was never collected, and 'b' replaced it.
  EXPECT_EQ(CharCode, (DWORD)'b');
  EXPECT_EQ(CharParam, 0x00300001u);  // repeat 1, the B key's scan code
  EXPECT_EQ(CharReady, 1);
  // Cleared by hand, as a reader of the character would do, to show that the next one raises it
  // again.
  CharReady = 0;
  TestInjectKey(MainWindow, VK_SPACE, true);
  // Two UTF-8 bytes go in and a single code page 1251 character, 0xE6, comes out, so two calls
  // cover the key and its text.
  TestInjectText(MainWindow, "\xD0\xB6");  // Cyrillic zhe
  for (int i = 0; i < 2; i++) ASSERT_FALSE(PeekOneMessage());
  EXPECT_EQ(CharCode, 0xE6u);
  EXPECT_EQ(CharReady, 1);
}

TEST_F(Proc, ActivationFollowsOnlyTheMinimisedFlag) {
  // WM_ACTIVATE carries the state in the low word and the minimised flag in the high word.
  // AppActive is the inverse of the flag: WA_INACTIVE with 0 still gives 1, and WA_CLICKACTIVE
  // with 1 gives 0.
  struct {
    WORD state, minimised;
    BYTE active;
  } cases[] = {{WA_INACTIVE, 0, 1}, {WA_INACTIVE, 1, 0}, {WA_ACTIVE, 0, 1}, {WA_CLICKACTIVE, 1, 0}};
  for (auto& c : cases) {
    EXPECT_EQ(WindowProc(MainWindow, WM_ACTIVATE, MAKELONG(c.state, c.minimised), 0), 0);
    EXPECT_EQ(AppActive, c.active) << c.state << c.minimised;
  }
}

TEST_F(Proc, TimerMessagesChangeNothing) {
  int mouseX = MouseX;
  EXPECT_EQ(WindowProc(MainWindow, WM_TIMER, 1, 0), 0);
  EXPECT_EQ(MouseX, mouseX);
  EXPECT_EQ(AppActive, 1);
  EXPECT_TRUE(IsWindow(MainWindow));
}

TEST_F(Proc, CloseGoesToTheDefaultProcedureWhichDestroysTheWindow) {
  TestRecordCalls();
  EXPECT_EQ(WindowProc(MainWindow, WM_CLOSE, 0, 0), 0);
  EXPECT_FALSE(IsWindow(MainWindow));
  // DestroyWindow sends WM_DESTROY before it returns, so the teardown has already run here without
  // any message being peeked.
  EXPECT_EQ(AppActive, 0);
  EXPECT_TRUE(PeekOneMessage());  // the teardown posted the quit message
}

}  // namespace
