// Window classes and windows: creation, the messages sent on the way, instance, icon,
// cursor, stock objects, the title.
#include <gtest/gtest.h>
#include <string.h>

#include <set>
#include <string>

#include "both/test_window.h"
#include "testing/seam.h"
#include "platform_entry.h"
#include "win32/host_translation.h"

namespace {


// A window the host cannot make (here: no such video driver) gives no window and a one-line
// reason for the program's entry to tell; the next window made clears it.
TEST(Window, OneTheHostCannotMakeLeavesTheReason) {
  // Copied into a string because the setenv below may invalidate the pointer that getenv returned.
  std::string driver = getenv("SDL_VIDEODRIVER") ? getenv("SDL_VIDEODRIVER") : "";
  setenv("SDL_VIDEODRIVER", "nosuch", 1);
  HWND w = MakeTestWindow();
  // The old driver is put back before any check or skip can leave the test, so that later tests
  // don't inherit the bad name.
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
  // The set keeps one entry for each distinct value among the 1,024 pixels, so its size is the
  // number of colours.
  std::set<DWORD> colours(pixels, pixels + w * h);
  EXPECT_LE(colours.size(), 16u);
  EXPECT_GT(colours.size(), 2u);  // a picture, not a blank
}


TEST(Window, SetUpCallsCanBeMadeToFail) {
  TestFailCall("RegisterClassA", 0);
  WNDCLASSA c = {};
  c.lpfnWndProc = DefWindowProcA;
  c.lpszClassName = "other";
  EXPECT_EQ(RegisterClassA(&c), 0);
  TestClearFailures();
  // The same structure registers once the failure is cleared, so the refusal above came from the
  // forced failure and not from the class.
  EXPECT_NE(RegisterClassA(&c), 0);
  TestFailCall("CreateWindowExA", 0);
  // "other" is registered by now, so the null can't come from an unknown class as it does for
  // "nothing".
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
