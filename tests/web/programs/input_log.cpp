// Prints every input message its window gets, for the browser test of keys, characters, the
// mouse and activation: the page's input through the backend and the window service, as the
// game's window procedure receives it. Runs an 800 by 600 screen until Esc; F2 shows a message
// box over it.
#include <stdio.h>

#include "app/app.h"
#include "tests/web/programs/program_window.h"
#include "video/video.h"

namespace {

LRESULT CALLBACK LoggingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  unsigned scan = (unsigned)(lParam >> 16) & 0xFF, extended = (unsigned)(lParam >> 24) & 1;
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      printf("input: keydown %u %u %u\n", (unsigned)wParam, scan, extended);
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      printf("input: keyup %u %u %u\n", (unsigned)wParam, scan, extended);
      break;
    case WM_CHAR:
      printf("input: char %u\n", (unsigned)wParam);
      break;
    case WM_MOUSEMOVE:
      printf("input: move %d %d\n", (int)LOWORD(lParam), (int)HIWORD(lParam));
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK: {
      static const char* const Names[] = {"ldown", "lup", "ldouble", "rdown", "rup", "rdouble"};
      int index = message <= WM_LBUTTONDBLCLK ? (int)(message - WM_LBUTTONDOWN) : 3 + (int)(message - WM_RBUTTONDOWN);
      printf("input: %s %d %d\n", Names[index], (int)LOWORD(lParam), (int)HIWORD(lParam));
      break;
    }
    case WM_ACTIVATE:
      printf("input: activate %d\n", HIWORD(wParam) == 0 && LOWORD(wParam) != WA_INACTIVE ? 1 : 0);
      break;
    default:
      break;
  }
  fflush(stdout);
  return WindowProc(window, message, wParam, lParam);
}

}  // namespace

int main() {
  ScreenWidth = 800;
  ScreenHeight = 600;
  ScreenBits = 16;
  if (!OpenProgramWindow("input", LoggingProc, CS_DBLCLKS)) return 1;
  ShowCursor(FALSE);
  if (!InitDirectDraw(MainWindow, ScreenBits)) return 1;
  printf("input: ready\n");
  fflush(stdout);
  for (;;) {
    if (PeekOneMessage()) break;
    if (!AppActive) continue;
    FillRectangle(0, 0, ScreenWidth, ScreenHeight, MakeColor(20, 40, 60));
    PresentFrame();
    if (GetAsyncKeyState(VK_ESCAPE) & 0x8000) DestroyWindow(MainWindow);
    if (GetAsyncKeyState(VK_F2) & 0x8000) {
      MessageBoxA(MainWindow, "A message", "Box", MB_OK);
      printf("input: box closed\n");
      fflush(stdout);
    }
  }
  return 0;
}
