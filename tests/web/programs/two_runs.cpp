// Two runs of the layer in one page, as a program that runs WinMain twice: the first hides the
// cursor and ends (PlatformStop) once Left is held; the second says what it finds as it starts,
// then shows frames until Esc. Activations are printed as they come. For the browser test of
// the backend's start and stop (tests/web/runs_test.py).
#include <stdio.h>

#include "app/app.h"
#include "app/framework_entry.h"
#include "platform_entry.h"
#include "tests/web/programs/program_window.h"
#include "video/video.h"

namespace {

LRESULT CALLBACK LoggingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ACTIVATE) {
    printf("runs: activate %d\n", HIWORD(wParam) == 0 && LOWORD(wParam) != WA_INACTIVE ? 1 : 0);
    fflush(stdout);
  }
  return WindowProc(window, message, wParam, lParam);
}

bool Open() {
  ScreenWidth = 800;
  ScreenHeight = 600;
  ScreenBits = 16;
  return OpenProgramWindow("runs", LoggingProc, 0) && InitDirectDraw(MainWindow, ScreenBits);
}

void Frame() {
  FillRectangle(0, 0, ScreenWidth, ScreenHeight, MakeColor(20, 40, 60));
  PresentFrame();
}

bool LeftHeld() { return (GetAsyncKeyState(VK_LEFT) & 0x8000) != 0; }

}  // namespace

int main() {
  PlatformStart();
  if (!Open()) return 1;
  ShowCursor(FALSE);
  printf("runs: first ready\n");
  fflush(stdout);
  while (!LeftHeld()) {  // active or not
    if (PeekOneMessage()) return 1;
    Frame();
  }
  printf("runs: first ends with left held\n");
  fflush(stdout);
  StopFramework();
  PlatformStop();

  PlatformStart();
  if (!Open()) return 1;
  MSG message;
  while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  printf("runs: second starts with left %d active %d\n", LeftHeld() ? 1 : 0, AppActive);
  fflush(stdout);
  for (;;) {
    if (PeekOneMessage()) break;
    if (!AppActive) continue;
    Frame();
    if (GetAsyncKeyState(VK_ESCAPE) & 0x8000) DestroyWindow(MainWindow);
  }
  StopFramework();
  PlatformStop();
  return 0;
}
