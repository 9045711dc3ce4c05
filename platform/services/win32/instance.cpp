// The program's instance and the mouse cursor's display counter.
#include "seam_points.h"
#include "host/host_window.h"
#include "win32/win32_state.h"
#include "win32/window.h"

// The platform's usual load address: non-zero and small enough for a 32-bit LONG.
#define PROGRAM_INSTANCE 0x00400000

HMODULE GetModuleHandleA(LPCSTR moduleName) {
  if (moduleName != NULL) return NULL;  // no other modules are loaded
  return (HMODULE)(ULONG_PTR)PROGRAM_INSTANCE;
}

int ShowCursor(BOOL show) {
  int& count = Win32().cursorCount;
  LONG failure;
  if (SeamCallFails("ShowCursor", &failure)) return count;
  count += show ? 1 : -1;
  HostShowCursor(count >= 0);
  return count;
}
