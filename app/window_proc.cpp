// The window procedure: activation, mouse, buttons and characters into the pointer state, key
// and button presses into their counts, and the program's teardown when the window goes.
#include "app/app.h"
#include "app/shell_parts.h"
#include "input/joystick.h"
#include "sound/sound.h"
#include "video/video.h"

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  NoteKeyMessage(message, wParam, lParam);
  switch (message) {
    case WM_DESTROY:
      RunExitHandler();  // the game saves while everything is still there
      AppActive = 0;
      KillTimer(MainWindow, 1);
      ReleaseDirectDraw();
      ReleaseDirectSound();
      ReleaseDirectInput();
      PostQuitMessage(0);
      return 0;
    case WM_ACTIVATE:
      AppActive = HIWORD(wParam) == 0 ? 1 : 0;
      return 0;
    case WM_CHAR:
      CharCode = (DWORD)wParam;
      CharParam = (DWORD)lParam;
      CharReady = 1;
      return 0;
    case WM_TIMER:
      return 0;
    case WM_MOUSEMOVE:
      MouseX = LOWORD(lParam);
      MouseY = HIWORD(lParam);
      return 0;
    // Button messages take the position of the last mouse move, not their own.
    case WM_LBUTTONDOWN:
      LeftButtonDown = 1;
      LeftClickX = MouseX;
      LeftClickY = MouseY;
      return 0;
    case WM_LBUTTONUP:
      LeftButtonDown = 0;
      LeftReleaseX = MouseX;
      LeftReleaseY = MouseY;
      return 0;
    case WM_LBUTTONDBLCLK:
      LeftDoubleClick = 1;
      LeftClickX = MouseX;
      LeftClickY = MouseY;
      return 0;
    case WM_RBUTTONDOWN:
      RightButtonDown = 1;
      RightClickX = MouseX;
      RightClickY = MouseY;
      return 0;
    case WM_RBUTTONUP:
      RightButtonDown = 0;
      RightReleaseX = MouseX;
      RightReleaseY = MouseY;
      return 0;
    case WM_RBUTTONDBLCLK:
      RightDoubleClick = 1;
      RightClickX = MouseX;
      RightClickY = MouseY;
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}
