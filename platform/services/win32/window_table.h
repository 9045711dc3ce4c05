// What the message services need to know of the windows made by window.cpp.
#pragma once

#include "host/host_window.h"
#include "win32/window.h"

// The window procedure of a live window, or NULL.
WNDPROC WindowProcedureOf(HWND window);
// The style of the window's class (0 for no window).
UINT WindowClassStyleOf(HWND window);
// The live windows, at most max of them; returns how many.
int LiveWindows(HWND* windows, int max);
// The host window behind a live window, or 0; the live window of a host window, or NULL.
HostWindow HostWindowOfHandle(HWND window);
HWND HandleOfHostWindow(HostWindow host);
