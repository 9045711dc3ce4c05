// The window of a browser test's program: a class of its own with the given procedure, a
// popup of the screen's size, shown. Sets MainWindow; false when it could not be made.
#pragma once

#include "app/app.h"

inline bool OpenProgramWindow(const char* name, WNDPROC procedure, UINT classStyle) {
  HINSTANCE instance = GetModuleHandleA(NULL);
  WNDCLASSA windowClass = {};
  windowClass.style = classStyle;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = name;
  if (!RegisterClassA(&windowClass)) return false;
  MainWindow = CreateWindowExA(0, name, name, WS_POPUP, 0, 0, ScreenWidth, ScreenHeight, NULL, NULL, instance, NULL);
  if (!MainWindow) return false;
  ShowWindow(MainWindow, SW_SHOWNORMAL);
  return true;
}
