// The program's instance and the mouse cursor's display counter.
#include "hooks/hooks.h"
#include "host/host_window.h"
#include "win32/window.h"

// The platform's usual load address: non-zero and small enough for a 32-bit LONG.
#define PROGRAM_INSTANCE 0x00400000

HMODULE GetModuleHandleA(LPCSTR moduleName) {
  if (moduleName != NULL) return NULL;  // no other modules are loaded
  return (HMODULE)(ULONG_PTR)PROGRAM_INSTANCE;
}

namespace {
int CursorCount = 0;  // the cursor shows while the count is 0 or more
}

int ShowCursor(BOOL show) {
  LONG failure;
  if (CallFails("ShowCursor", &failure)) return CursorCount;
  CursorCount += show ? 1 : -1;
  HostShowCursor(CursorCount >= 0);
  return CursorCount;
}
