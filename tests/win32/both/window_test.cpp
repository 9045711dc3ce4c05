// Window classes and windows: creation, the messages sent on the way, instance, cursor and
// stock objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/on_both.h"
#include "test_window.h"

namespace {

// GWL_HINSTANCE, which the 64-bit headers leave out: the value still answers there.
#ifdef GWL_HINSTANCE
const int InstanceIndex = GWL_HINSTANCE;
#else
const int InstanceIndex = -6;
#endif

// Joins the recorded message numbers for failure output: WM_CREATE followed by WM_DESTROY gives "
// 1 2".
std::string Received_() {
  std::string all;
  for (const Received& r : TestWindowMessages) all += " " + std::to_string(r.message);
  return all;
}

bool Got(UINT message) {
  for (const Received& r : TestWindowMessages)
    if (r.message == message) return true;
  return false;
}

TEST(Window, IsCreatedHiddenWhereAsked) {
  HWND w = MakeTestWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(IsWindow(w));
  EXPECT_FALSE(IsWindowVisible(w));
  RECT r;
  ASSERT_TRUE(GetWindowRect(w, &r));
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, 1024);
  EXPECT_EQ(r.bottom, 768);
  // MakeTestWindow asks for WS_POPUP alone; the system adds WS_CLIPSIBLINGS to a top-level window.
  EXPECT_EQ((DWORD)GetWindowLongA(w, GWL_STYLE), (DWORD)(WS_POPUP | WS_CLIPSIBLINGS));
  EXPECT_TRUE(Got(WM_CREATE));
}

TEST(Window, NeedsARegisteredClassOnce) {
  EXPECT_EQ(CreateWindowExA(0, "nothing", "x", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL), nullptr);
  ASSERT_NE(MakeTestWindow(), nullptr);
  WNDCLASSA again = {};
  again.lpfnWndProc = DefWindowProcA;
  again.lpszClassName = "test";
  // The name alone decides: a different procedure and style do not make "test" a new class, so
  // registration returns 0.
  EXPECT_EQ(RegisterClassA(&again), 0);
}

TEST(Window, KnowsTheInstanceItWasMadeFor) {
  HINSTANCE instance = (HINSTANCE)GetModuleHandleA(NULL);
  ASSERT_NE(instance, nullptr);
  HWND w = MakeTestWindow();
  EXPECT_EQ((HINSTANCE)GetWindowLongPtrA(w, GWLP_HINSTANCE), instance);
  EXPECT_EQ(GetModuleHandleA("other.dll"), nullptr);
  DIFFERS_UNDER_WINE("a 64-bit program's image is at 0x140000000, past a 32-bit LONG, and GWL_HINSTANCE gives 0");
  // The value survives a round trip through a 32-bit LONG.
  EXPECT_EQ((ULONG_PTR)(ULONG)(LONG)(ULONG_PTR)instance, (ULONG_PTR)instance);
  // The LONG goes through ULONG so that widening fills with zeros: 0x80000000 would otherwise
  // become 0xFFFFFFFF80000000 in a 64-bit pointer.
  EXPECT_EQ((HINSTANCE)(ULONG_PTR)(ULONG)GetWindowLongA(w, InstanceIndex), instance);
}

TEST(Window, ShowingActivatesBeforeItReturnsAndHidingDoesNotMinimise) {
  HWND w = MakeTestWindow();
  // Drops the messages of creation, so that what follows counts only what ShowWindow sends.
  TestWindowMessages.clear();
  // ShowWindow returns whether the window was visible before the call, not whether the call
  // succeeded.
  EXPECT_FALSE(ShowWindow(w, SW_SHOWNORMAL));  // was hidden
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_EQ((DWORD)GetWindowLongA(w, GWL_STYLE), (DWORD)(WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS));
  // Copied because the record is cleared again below, while the size of this first showing is
  // checked at the end.
  std::vector<Received> shown = TestWindowMessages;
  int activations = 0;
  for (const Received& r : shown)
    if (r.message == WM_ACTIVATE) {
      activations++;
      EXPECT_EQ(LOWORD(r.wParam), WA_ACTIVE);
      // The high word of WM_ACTIVATE's wParam is nonzero for a minimised window.
      EXPECT_EQ(HIWORD(r.wParam), 0);
    }
  EXPECT_EQ(activations, 1) << Received_();
  EXPECT_TRUE(UpdateWindow(w));

  TestWindowMessages.clear();
  EXPECT_TRUE(ShowWindow(w, SW_SHOW));  // was visible; already active: nothing sent
  EXPECT_TRUE(TestWindowMessages.empty()) << Received_();
  EXPECT_TRUE(ShowWindow(w, SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(w));
  // Checked on whatever hiding sent, so a WM_ACTIVATE that reported the window as minimised would
  // fail here.
  for (const Received& r : TestWindowMessages) EXPECT_EQ(HIWORD(r.wParam), 0);
  DIFFERS_UNDER_WINE("showing sends 17 messages (WM_SHOWWINDOW, position changes, WM_ACTIVATEAPP, WM_NCACTIVATE, "
                     "WM_ACTIVATE, focus, painting); our layer sends WM_ACTIVATE alone");
  EXPECT_EQ(shown.size(), 1u);
}

TEST(Window, DestroyingSendsDestroyBeforeItReturnsAndDropsTheWindowsMessages) {
  HWND w = MakeTestWindow();
  PostMessageA(w, WM_CHAR, 'x', 0);
  // The posted WM_CHAR is still queued and has not reached the procedure; clearing the record
  // leaves just the two messages that DestroyWindow sends.
  TestWindowMessages.clear();
  EXPECT_TRUE(DestroyWindow(w));
  ASSERT_EQ(TestWindowMessages.size(), 2u) << Received_();
  EXPECT_EQ(TestWindowMessages[0].message, (UINT)WM_DESTROY);
  EXPECT_EQ(TestWindowMessages[1].message, (UINT)WM_NCDESTROY);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_FALSE(DestroyWindow(w));
  EXPECT_FALSE(ShowWindow(w, SW_HIDE));
  // The WM_CHAR posted before the destruction has gone from the queue with its window.
  EXPECT_TRUE(TakeAllMessages().empty());
  EXPECT_FALSE(PostMessageA(w, WM_CHAR, 'x', 0));
}

TEST(Window, ArrowCursorBlackBrushAndCursorCounter) {
  EXPECT_NE(LoadCursorA(NULL, IDC_ARROW), nullptr);
  EXPECT_NE(GetStockObject(BLACK_BRUSH), nullptr);
  EXPECT_NE(GetStockObject(BLACK_BRUSH), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(GetStockObject(99), nullptr);
  MakeTestWindow();
  // ShowCursor returns the new count, not the old one: from 0 the calls give -1, -2 and then -1
  // again.
  EXPECT_EQ(ShowCursor(FALSE), -1);
  EXPECT_EQ(ShowCursor(FALSE), -2);
  EXPECT_EQ(ShowCursor(TRUE), -1);
}

}  // namespace
