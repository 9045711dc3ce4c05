// The message queue: posted messages, quit and peeking.
#include <gtest/gtest.h>

#include "../../support/on_both.h"
#include "messages_fixture.h"

namespace {

TEST_F(Messages, QuitComesAfterPostedMessagesAndOnlyOnce) {
  PostMessageA(window, WM_CHAR, 'x', 0);
  PostQuitMessage(3);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, (UINT)WM_CHAR);
  // The quit is not queued behind the character: PeekMessageA reports it once no posted message is
  // left, and PM_REMOVE clears it, so the last peek finds nothing.
  ASSERT_TRUE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, (UINT)WM_QUIT);
  EXPECT_EQ(m.wParam, (WPARAM)3);
  DIFFERS_UNDER_WINE("the hidden window, never shown, still gets WM_PAINT");
  EXPECT_FALSE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE)) << "message " << m.message;
}

TEST_F(Messages, PeekingWithoutRemovingLeavesTheMessage) {
  PostMessageA(window, WM_CHAR, 'x', 0);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, NULL, 0, 0, PM_NOREMOVE));
  // Succeeds because PM_NOREMOVE only copied the message out; this call takes it, which leaves the
  // queue empty for the peek below.
  ASSERT_TRUE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
  DIFFERS_UNDER_WINE("the hidden window, never shown, still gets WM_PAINT");
  EXPECT_FALSE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE)) << "message " << m.message;
}

}  // namespace
