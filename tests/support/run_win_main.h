// Runs the program's WinMain as its entry does, through the seam: turn(n) runs as turn n of its
// message loop begins (each PeekMessageA).
#pragma once

#include "app/app.h"
#include "testing/seam.h"

inline int RunWinMain(void (*turn)(int n)) {
  TestOnPeekMessage(turn);
  char commandLine[] = "";
  int result = WinMain((HINSTANCE)GetModuleHandleA(NULL), NULL, commandLine, SW_SHOWNORMAL);
  TestOnPeekMessage(NULL);
  return result;
}
