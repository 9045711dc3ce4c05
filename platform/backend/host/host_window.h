// The host's windows: what a backend (SDL's, the browser's) gives the window service. A window
// is named by a number of the backend's own; 0 names none.
#pragma once

#include <stdint.h>

typedef unsigned int HostWindow;

// A hidden borderless window; 0 when the backend cannot make one (HostVideoError says why).
// The backend's video runs while any window it made is alive.
HostWindow HostCreateWindow(const char* title, int x, int y, int width, int height);
void HostDestroyWindow(HostWindow window);
// Why the last window could not be made, for a message; "" when it could.
const char* HostVideoError();
// Shows (raised, with the input focus) or hides the window.
void HostShowWindow(HostWindow window, bool show);
// The window's title, UTF-8.
void HostSetWindowTitle(HostWindow window, const char* title);
// A width by height picture, 0xAARRGGBB pixels row by row from the top.
void HostSetWindowIcon(HostWindow window, const uint32_t* pixels, int width, int height);
void HostShowCursor(bool show);
