#include "test_window.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/seam.h"

std::vector<Received> TestWindowMessages;

namespace {

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TestWindowMessages.push_back(Received{message, wParam, lParam});
  return DefWindowProcA(window, message, wParam, lParam);
}

std::vector<HWND> Made;

// When a test ends, the buttons it left held are released and the windows it made go, with
// their messages, so that tests run whole or shuffled neither run out of window slots nor
// see each other's windows and buttons.
class WindowSweeper : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (HWND w : Made) {
      if (!IsWindow(w)) continue;
      TestInjectButton(w, VK_LBUTTON, false);
      TestInjectButton(w, VK_RBUTTON, false);
      TakeAllMessages();
      DestroyWindow(w);
    }
    Made.clear();
    TestWindowMessages.clear();
  }
};

const bool SweeperAdded = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new WindowSweeper);
  return true;
}();

}  // namespace

HWND MakeTestWindow(UINT classStyle) {
  // One class per style: a class keeps the style it was registered with.
  std::string name = classStyle == CS_DBLCLKS ? "test" : "test-" + std::to_string(classStyle);
  WNDCLASSA c = {};
  c.style = classStyle;
  c.lpfnWndProc = RecordingProc;
  c.hInstance = (HINSTANCE)GetModuleHandleA(NULL);
  c.lpszClassName = name.c_str();
  RegisterClassA(&c);  // refused when already registered, which is as good
  HWND window = CreateWindowExA(0, name.c_str(), "test", WS_POPUP, 0, 0, 1024, 768, NULL, NULL,
                                (HINSTANCE)GetModuleHandleA(NULL), NULL);
  if (window != NULL) Made.push_back(window);
  return window;
}

std::vector<MSG> TakeAllMessages() {
  std::vector<MSG> taken;
  MSG m;
  while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE)) {
    taken.push_back(m);
    // WM_QUIT belongs to no window, so it is returned but not dispatched.
    if (m.message == WM_QUIT) break;
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
  return taken;
}
