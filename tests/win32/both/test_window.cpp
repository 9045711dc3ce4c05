/*
 * Creates the hidden test window, records what its procedure receives and drains the queue. Sent
 * and dispatched messages alike are appended to one global list, which outlives each window until
 * MakeTestWindow clears it.
 */
#include "test_window.h"

std::vector<Received> TestWindowMessages;

namespace {

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TestWindowMessages.push_back(Received{message, wParam, lParam});
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

HWND MakeTestWindow(UINT classStyle) {
  WNDCLASSA c = {};
  c.style = classStyle;
  c.lpfnWndProc = RecordingProc;
  c.hInstance = (HINSTANCE)GetModuleHandleA(NULL);
  c.lpszClassName = "test";
  RegisterClassA(&c);  // refused when this test registered it already: the first style stays
  // Cleared before creation, so the record keeps what CreateWindowExA sends, WM_CREATE included.
  TestWindowMessages.clear();
  return CreateWindowExA(0, "test", "test", WS_POPUP, 0, 0, 1024, 768, NULL, NULL,
                         (HINSTANCE)GetModuleHandleA(NULL), NULL);
}

std::vector<MSG> TakeAllMessages() {
  std::vector<MSG> taken;
  MSG m;
  while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE)) {
    taken.push_back(m);
    // WM_QUIT belongs to no window: it is returned but not dispatched, and ends the loop.
    if (m.message == WM_QUIT) break;
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
  return taken;
}
