// Start-up of the conformance programs as WinMain does it, without sound and joystick: the
// window, the display at the given depth, and the wait for the window to become active.
#pragma once

#include "app/app.h"
#include "video/video.h"

inline void PumpMessages() {
  MSG message;
  while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

inline bool SetUpWindowAndDisplay(HINSTANCE instance, int depth) {
  WNDCLASSA windowClass = {};
  windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
  windowClass.hbrBackground = (HBRUSH)GetStockObject(BLACK_BRUSH);
  windowClass.lpszClassName = "game";
  if (!RegisterClassA(&windowClass)) return false;
  MainWindow = CreateWindowExA(0, "game", "game", WS_POPUP, 0, 0, ScreenWidth, ScreenHeight, NULL, NULL,
                               instance, NULL);
  if (!MainWindow) return false;
  ShowWindow(MainWindow, SW_SHOWNORMAL);
  UpdateWindow(MainWindow);
  ShowCursor(FALSE);
  ScreenWidth = 800;
  ScreenHeight = 600;
  ScreenBits = (WORD)depth;
  return InitDirectDraw(MainWindow, ScreenBits);
}

inline bool WaitForActivation() {
  DWORD start = GetTickCount();
  while (!AppActive && GetTickCount() - start < 5000) PumpMessages();
  return AppActive != 0;
}

// Destroys the window and lets its messages run out; returns the status.
inline int FinishConformance(int status) {
  if (MainWindow) {
    DestroyWindow(MainWindow);
    MSG message;
    DWORD start = GetTickCount();
    while (GetTickCount() - start < 2000) {
      if (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) break;
        DispatchMessageA(&message);
      }
    }
  }
  return status;
}
