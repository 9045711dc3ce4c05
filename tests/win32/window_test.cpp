// Window classes and windows: creation, the messages sent on the way, instance, icon,
// cursor, stock objects, the title.
#include <gtest/gtest.h>
#include <string.h>

#include <set>
#include <string>

#include "test_window.h"
#include "testing/seam.h"
#include "platform_entry.h"
#include "win32/host_translation.h"

namespace {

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
  EXPECT_EQ((DWORD)GetWindowLongA(w, GWL_STYLE), (DWORD)WS_POPUP);
  EXPECT_TRUE(Got(WM_CREATE));
}

// A window the host cannot make (here: no such video driver) gives no window and a one-line
// reason for the program's entry to tell; the next window made clears it.
TEST(Window, OneTheHostCannotMakeLeavesTheReason) {
  std::string driver = getenv("SDL_VIDEODRIVER") ? getenv("SDL_VIDEODRIVER") : "";
  setenv("SDL_VIDEODRIVER", "nosuch", 1);
  HWND w = MakeTestWindow();
  if (driver.empty()) unsetenv("SDL_VIDEODRIVER");
  else setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
  if (w != NULL) {
    DestroyWindow(w);
    GTEST_SKIP() << "the video of an earlier test's window is still running";
  }
  std::string reason = DisplayFailure();
  EXPECT_NE(reason.find("nosuch"), std::string::npos) << reason;
  EXPECT_EQ(reason.find('\n'), std::string::npos);
  w = MakeTestWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_STREQ(DisplayFailure(), "");
  DestroyWindow(w);
}

TEST(Window, NeedsARegisteredClassOnce) {
  EXPECT_EQ(CreateWindowExA(0, "nothing", "x", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL), nullptr);
  ASSERT_NE(MakeTestWindow(), nullptr);
  WNDCLASSA again = {};
  again.lpfnWndProc = DefWindowProcA;
  again.lpszClassName = "test";
  EXPECT_EQ(RegisterClassA(&again), 0);
}

TEST(Window, KnowsTheInstanceItWasMadeFor) {
  HINSTANCE instance = (HINSTANCE)GetModuleHandleA(NULL);
  ASSERT_NE(instance, nullptr);
  // The value survives a round trip through a 32-bit LONG.
  EXPECT_EQ((ULONG_PTR)(ULONG)(LONG)(ULONG_PTR)instance, (ULONG_PTR)instance);
  HWND w = MakeTestWindow();
  EXPECT_EQ((HINSTANCE)(ULONG_PTR)(ULONG)GetWindowLongA(w, GWL_HINSTANCE), instance);
  EXPECT_EQ((HINSTANCE)GetWindowLongPtrA(w, GWLP_HINSTANCE), instance);
  EXPECT_EQ(GetModuleHandleA("other.dll"), nullptr);
}

TEST(Window, ShowingActivatesBeforeItReturnsAndHidingDoesNotMinimise) {
  HWND w = MakeTestWindow();
  TestWindowMessages.clear();
  EXPECT_FALSE(ShowWindow(w, SW_SHOWNORMAL));  // was hidden
  EXPECT_TRUE(IsWindowVisible(w));
  ASSERT_EQ(TestWindowMessages.size(), 1u);
  EXPECT_EQ(TestWindowMessages[0].message, (UINT)WM_ACTIVATE);
  EXPECT_EQ(LOWORD(TestWindowMessages[0].wParam), WA_ACTIVE);
  EXPECT_EQ(HIWORD(TestWindowMessages[0].wParam), 0);
  EXPECT_TRUE(UpdateWindow(w));

  TestWindowMessages.clear();
  EXPECT_TRUE(ShowWindow(w, SW_SHOW));  // was visible; already active: nothing sent
  EXPECT_TRUE(TestWindowMessages.empty());
  EXPECT_TRUE(ShowWindow(w, SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(w));
  for (const Received& r : TestWindowMessages) EXPECT_EQ(HIWORD(r.wParam), 0);
}

TEST(Window, DestroyingSendsDestroyBeforeItReturnsAndDropsTheWindowsMessages) {
  HWND w = MakeTestWindow();
  PostMessageA(w, WM_CHAR, 'x', 0);
  TestWindowMessages.clear();
  EXPECT_TRUE(DestroyWindow(w));
  ASSERT_EQ(TestWindowMessages.size(), 1u);
  EXPECT_EQ(TestWindowMessages[0].message, (UINT)WM_DESTROY);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_FALSE(DestroyWindow(w));
  EXPECT_FALSE(ShowWindow(w, SW_HIDE));
  EXPECT_TRUE(TakeAllMessages().empty());
  EXPECT_FALSE(PostMessageA(w, WM_CHAR, 'x', 0));
}

TEST(Window, ProgramIconIsA32By32PictureOfAtMost16Colours) {
  HINSTANCE instance = (HINSTANCE)GetModuleHandleA(NULL);
  HICON icon = LoadIconA(instance, MAKEINTRESOURCEA(101));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(LoadIconA(instance, MAKEINTRESOURCEA(102)), nullptr);
  int w = 0, h = 0;
  const DWORD* pixels = IconPixels(icon, &w, &h);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(w, 32);
  EXPECT_EQ(h, 32);
  std::set<DWORD> colours(pixels, pixels + w * h);
  EXPECT_LE(colours.size(), 16u);
  EXPECT_GT(colours.size(), 2u);  // a picture, not a blank
}

TEST(Window, ArrowCursorBlackBrushAndCursorCounter) {
  EXPECT_NE(LoadCursorA(NULL, IDC_ARROW), nullptr);
  EXPECT_NE(GetStockObject(BLACK_BRUSH), nullptr);
  EXPECT_NE(GetStockObject(BLACK_BRUSH), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(GetStockObject(99), nullptr);
  MakeTestWindow();
  EXPECT_EQ(ShowCursor(FALSE), -1);
  EXPECT_EQ(ShowCursor(FALSE), -2);
  EXPECT_EQ(ShowCursor(TRUE), -1);
}

TEST(Window, SetUpCallsCanBeMadeToFail) {
  TestFailCall("RegisterClassA", 0);
  WNDCLASSA c = {};
  c.lpfnWndProc = DefWindowProcA;
  c.lpszClassName = "other";
  EXPECT_EQ(RegisterClassA(&c), 0);
  TestClearFailures();
  EXPECT_NE(RegisterClassA(&c), 0);
  TestFailCall("CreateWindowExA", 0);
  EXPECT_EQ(CreateWindowExA(0, "other", "x", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL), nullptr);
}

// The title: as made, then as set; the host shows it in UTF-8, the window keeps the cp1251 bytes.
TEST(Window, TitleIsShownByTheHostAndReadBack) {
  HWND w = MakeTestWindow();
  ASSERT_NE(w, nullptr);
  char title[64];
  int length = GetWindowTextA(w, title, sizeof title);
  EXPECT_EQ(length, (int)strlen(title));
  std::string made = title;
  EXPECT_EQ(TestHostWindowTitle(w), made);
  ASSERT_TRUE(SetWindowTextA(w, "Breakout \xC8\xE3\xF0\xE0"));  // "Игра" in cp1251
  EXPECT_EQ(GetWindowTextA(w, title, sizeof title), 13);
  EXPECT_STREQ(title, "Breakout \xC8\xE3\xF0\xE0");
  EXPECT_EQ(TestHostWindowTitle(w), "Breakout \xD0\x98\xD0\xB3\xD1\x80\xD0\xB0");
  // A short buffer takes what fits and the terminating zero.
  EXPECT_EQ(GetWindowTextA(w, title, 6), 5);
  EXPECT_STREQ(title, "Break");
  ASSERT_TRUE(SetWindowTextA(w, NULL));
  EXPECT_EQ(GetWindowTextA(w, title, sizeof title), 0);
  EXPECT_EQ(TestHostWindowTitle(w), "");
  DestroyWindow(w);
  EXPECT_FALSE(SetWindowTextA(w, "gone"));
  EXPECT_EQ(GetWindowTextA(w, title, sizeof title), 0);
  EXPECT_STREQ(title, "");
  EXPECT_EQ(GetWindowTextA(w, NULL, 10), 0);
}

}  // namespace
