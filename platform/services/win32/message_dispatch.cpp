// Handing messages to window procedures, the translation of key presses into characters and
// the default processing of messages that a procedure leaves alone.
#include "win32/host_translation.h"
#include "win32/keys.h"
#include "win32/layer_clock.h"
#include "win32/service_parts.h"
#include "win32/window.h"

BOOL TranslateMessage(const MSG* message) {
  if (message == NULL) return FALSE;
  UINT m = message->message;
  if (m != WM_KEYDOWN && m != WM_KEYUP && m != WM_SYSKEYDOWN && m != WM_SYSKEYUP) return FALSE;
  if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) {
    // The characters go to the front of the queue, so they come before the key's release.
    char typed[8];
    int n = TakeTypedCharacters(message, typed, (int)sizeof typed);
    for (int i = 0; i < n; i++)
      PostMessageA(message->hwnd, m == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, (WPARAM)(BYTE)typed[i], message->lParam);
  }
  return TRUE;
}

LRESULT DispatchMessageA(const MSG* message) {
  CountLayerCall();
  if (message == NULL) return 0;
  if (message->message == WM_TIMER && message->lParam != 0) {
    ((TIMERPROC)message->lParam)(message->hwnd, WM_TIMER, message->wParam, message->time);
    return 0;
  }
  WNDPROC procedure = WindowProcedureOf(message->hwnd);
  return procedure ? procedure(message->hwnd, message->message, message->wParam, message->lParam) : 0;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC procedure = WindowProcedureOf(window);
  return procedure ? procedure(window, message, wParam, lParam) : 0;
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_SYSKEYDOWN:
      // Alt+F4 asks the window to close.
      if (wParam == VK_F4 && (lParam & (1L << 29))) SendMessageA(window, WM_CLOSE, 0, 0);
      return 0;
    default:
      return 0;
  }
}
