// Placeholder until the window services land: lets the other subsystems link. Deleted then.
#include "win32/win32.h"

BOOL ShowWindow(HWND, int) { return FALSE; }
BOOL DestroyWindow(HWND) { return FALSE; }
LONG GetWindowLongA(HWND, int) { return 0; }
LONG_PTR GetWindowLongPtrA(HWND, int) { return 0; }
